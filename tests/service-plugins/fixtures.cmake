# The service plug-in tests: the plug-ins they load from the program directory, two fixture modules
# for the version check built beside the test binary (the directory the check looks in), and the
# trace driver, a small program the trace tests copy into a directory of their own and run there.
if(NOT TARGET service_plugins_tests)
  return()
endif()

set(service_plugin_fixture_dir ${CMAKE_BINARY_DIR}/tests)
orvanta_plugin(service_plugin_fixture_versioned "fixture_有版本.dll"
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fixture_versioned.cpp
  LIBRARIES orvanta-plugin-common
  OUTPUT_DIRECTORY ${service_plugin_fixture_dir})
orvanta_plugin(service_plugin_fixture_unversioned "fixture_无版本.dll"
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fixture_unversioned.cpp
  OUTPUT_DIRECTORY ${service_plugin_fixture_dir})

add_executable(service_plugin_trace_driver ${CMAKE_CURRENT_LIST_DIR}/trace_driver.cpp)
target_link_libraries(service_plugin_trace_driver PRIVATE orvanta-sdk)
# Found from any directory it is copied to.
set_target_properties(service_plugin_trace_driver PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${service_plugin_fixture_dir}
  BUILD_RPATH "${ORVANTA_PROGRAM_DIR}")

add_dependencies(service_plugins_tests
  svc_connect_database svc_common_interface svc_basic_interface
  service_plugin_fixture_versioned service_plugin_fixture_unversioned service_plugin_trace_driver)
target_compile_definitions(service_plugins_tests PRIVATE
  ORVANTA_TRACE_DRIVER="$<TARGET_FILE:service_plugin_trace_driver>")

# DLL_短消息.dll and DLL_邮件.dll beside the test binaries: the plug-ins that answer or write through
# them (the short-message reminder, the assistant's 在线用户) find them in the program directory.
if(TARGET svc_short_message AND TARGET svc_mail)
  add_custom_target(service_plugin_office_links
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:svc_short_message>
            ${service_plugin_fixture_dir}/$<TARGET_FILE_NAME:svc_short_message>
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:svc_mail>
            ${service_plugin_fixture_dir}/$<TARGET_FILE_NAME:svc_mail>)
  add_dependencies(service_plugin_office_links svc_short_message svc_mail)
endif()

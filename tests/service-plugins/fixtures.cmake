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

# The login group loads 欢迎登录.dll, dll_界面色.dll, dll_关于.dll and 连接数据库.dll from the program
# directory. The skin tests run the skin driver, a small program they copy into a directory of their
# own, so that the skin plug-in reads the css.ini they write there.
if(NOT TARGET login_plugin_tests)
  return()
endif()

add_executable(login_skin_driver ${CMAKE_CURRENT_LIST_DIR}/skin_driver.cpp)
target_link_libraries(login_skin_driver PRIVATE orvanta-sdk)
# Found from any directory it is copied to.
set_target_properties(login_skin_driver PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
  BUILD_RPATH "${ORVANTA_PROGRAM_DIR}")
# The account procedures are tested through the calls the plug-ins make.
target_link_libraries(login_plugin_tests PRIVATE orvanta-accounts)
target_compile_definitions(login_plugin_tests PRIVATE ORVANTA_SKIN_DRIVER="$<TARGET_FILE:login_skin_driver>")

foreach(dependency svc_welcome_login svc_skin_colours svc_about svc_connect_database login_skin_driver)
  if(TARGET ${dependency})
    add_dependencies(login_plugin_tests ${dependency})
  endif()
endforeach()

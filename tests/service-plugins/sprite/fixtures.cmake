# The assistant plug-ins the sprite tests load from the program directory; the password test checks
# the stored hash with libsodium itself.
if(NOT TARGET sprite_plugin_tests)
  return()
endif()
# 在线用户 also writes through DLL_短消息.dll and DLL_邮件.dll, which it finds beside the test binary.
foreach(plugin svc_sprite svc_sprite_window service_plugin_office_links)
  if(TARGET ${plugin})
    add_dependencies(sprite_plugin_tests ${plugin})
  endif()
endforeach()
target_link_libraries(sprite_plugin_tests PRIVATE PkgConfig::SODIUM)

# The assistant window's placement and remembered places are tested as functions too.
set(sprite_window_folder ${CMAKE_SOURCE_DIR}/service-plugins/dll_精灵窗口)
target_sources(sprite_plugin_tests PRIVATE
  ${sprite_window_folder}/assistant_placement.cpp
  ${sprite_window_folder}/assistant_memory.cpp)
target_include_directories(sprite_plugin_tests PRIVATE ${sprite_window_folder})

# The assistant window opens entries through dll_精灵.dll, which it finds in the program directory: for
# the test binary that is its own directory.
if(TARGET svc_sprite)
  add_custom_command(TARGET sprite_plugin_tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:svc_sprite>
            $<TARGET_FILE_DIR:sprite_plugin_tests>/$<TARGET_FILE_NAME:svc_sprite>)
endif()

# The assistant driver, which the remembered-place tests copy into a directory of their own: there the
# window keeps its places in the sys_qe.ini they read.
add_executable(sprite_assistant_driver ${CMAKE_CURRENT_LIST_DIR}/assistant_driver.cpp)
target_link_libraries(sprite_assistant_driver PRIVATE orvanta-sdk Qt6::Widgets)
set_target_properties(sprite_assistant_driver PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
  BUILD_RPATH "${ORVANTA_PROGRAM_DIR}")
add_dependencies(sprite_plugin_tests sprite_assistant_driver)
target_compile_definitions(sprite_plugin_tests PRIVATE
  ORVANTA_ASSISTANT_DRIVER="$<TARGET_FILE:sprite_assistant_driver>")

# 关于本系统 loads dll_关于.dll and asks dll_公共接口.dll for the title, and 版本信息 looks at the files
# of the program directory (for the test binary, its own directory, which also holds the version
# check's two fixture plug-ins).
foreach(plugin svc_about svc_common_interface)
  if(TARGET ${plugin})
    add_dependencies(sprite_plugin_tests ${plugin})
    add_custom_command(TARGET sprite_plugin_tests POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${plugin}>
              $<TARGET_FILE_DIR:sprite_plugin_tests>/$<TARGET_FILE_NAME:${plugin}>)
  endif()
endforeach()
foreach(fixture service_plugin_fixture_versioned service_plugin_fixture_unversioned)
  if(TARGET ${fixture})
    add_dependencies(sprite_plugin_tests ${fixture})
  endif()
endforeach()

# The personnel file's statements and checks, and the list of program files, are tested as functions
# too.
set(sprite_folder ${CMAKE_SOURCE_DIR}/service-plugins/dll_精灵)
target_sources(sprite_plugin_tests PRIVATE
  ${sprite_folder}/personnel_records.cpp
  ${sprite_folder}/internal_function_table.cpp
  ${sprite_folder}/program_files.cpp)
target_include_directories(sprite_plugin_tests PRIVATE ${sprite_folder})
target_link_libraries(sprite_plugin_tests PRIVATE orvanta-accounts orvanta-plugin-common)

# The whole demo menu is opened through dll_精灵.dll, which finds the modules and the schedule plug-in
# in the program directory.
foreach(plugin module_house_listings module_clients module_notices svc_schedule_reminder)
  if(TARGET ${plugin})
    add_dependencies(sprite_plugin_tests ${plugin})
    add_custom_command(TARGET sprite_plugin_tests POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${plugin}>
              $<TARGET_FILE_DIR:sprite_plugin_tests>/$<TARGET_FILE_NAME:${plugin}>)
  endif()
endforeach()

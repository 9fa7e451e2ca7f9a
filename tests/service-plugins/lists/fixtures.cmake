# The list, reminder, short-message and mail plug-ins the lists group loads from the program directory.
if(NOT TARGET lists_plugin_tests)
  return()
endif()
foreach(plugin svc_choose svc_schedule_reminder svc_short_message_reminder svc_short_message svc_mail)
  if(TARGET ${plugin})
    add_dependencies(lists_plugin_tests ${plugin})
  endif()
endforeach()
# The short-message reminder answers through DLL_短消息.dll, which it finds in the program directory:
# for the test binary that is its own directory.
if(TARGET svc_short_message)
  add_custom_command(TARGET lists_plugin_tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:svc_short_message>
            $<TARGET_FILE_DIR:lists_plugin_tests>/$<TARGET_FILE_NAME:svc_short_message>)
endif()
# The column-width rule the list plug-in shares with the modules.
target_link_libraries(lists_plugin_tests PRIVATE orvanta-plugin-common)
# The schedule plug-in's month query and entry checks are tested as functions too.
set(schedule_folder ${CMAKE_SOURCE_DIR}/service-plugins/dll_日程提醒)
target_sources(lists_plugin_tests PRIVATE
  ${schedule_folder}/date_text.cpp
  ${schedule_folder}/entry_form.cpp
  ${schedule_folder}/schedule_entries.cpp)
target_include_directories(lists_plugin_tests PRIVATE ${schedule_folder})

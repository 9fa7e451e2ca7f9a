# The list, reminder, short-message and mail plug-ins the lists group loads from the program directory.
if(NOT TARGET lists_plugin_tests)
  return()
endif()
foreach(plugin svc_choose svc_schedule_reminder svc_short_message_reminder svc_short_message svc_mail
               service_plugin_office_links)
  if(TARGET ${plugin})
    add_dependencies(lists_plugin_tests ${plugin})
  endif()
endforeach()
# The column-width rule the list plug-in shares with the modules.
target_link_libraries(lists_plugin_tests PRIVATE orvanta-plugin-common)
# The schedule plug-in's month query and entry checks are tested as functions too.
set(schedule_folder ${CMAKE_SOURCE_DIR}/service-plugins/dll_日程提醒)
target_sources(lists_plugin_tests PRIVATE
  ${schedule_folder}/date_text.cpp
  ${schedule_folder}/entry_form.cpp
  ${schedule_folder}/schedule_entries.cpp)
target_include_directories(lists_plugin_tests PRIVATE ${schedule_folder})

# What the mail and short-message windows list and change is tested as functions too.
set(mail_folder ${CMAKE_SOURCE_DIR}/service-plugins/DLL_邮件)
set(short_message_folder ${CMAKE_SOURCE_DIR}/service-plugins/DLL_短消息)
target_sources(lists_plugin_tests PRIVATE
  ${mail_folder}/mail_store.cpp
  ${short_message_folder}/short_message_store.cpp)
target_include_directories(lists_plugin_tests PRIVATE ${mail_folder} ${short_message_folder})
target_link_libraries(lists_plugin_tests PRIVATE orvanta-accounts)

# The list, reminder, short-message and mail plug-ins the lists group loads from the program directory.
if(NOT TARGET lists_plugin_tests)
  return()
endif()
foreach(plugin svc_choose svc_schedule_reminder svc_short_message_reminder svc_short_message svc_mail)
  if(TARGET ${plugin})
    add_dependencies(lists_plugin_tests ${plugin})
  endif()
endforeach()

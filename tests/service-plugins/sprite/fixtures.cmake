# The assistant plug-ins the sprite tests load from the program directory; the password test checks
# the stored hash with libsodium itself.
if(NOT TARGET sprite_plugin_tests)
  return()
endif()
foreach(plugin svc_sprite svc_sprite_window)
  if(TARGET ${plugin})
    add_dependencies(sprite_plugin_tests ${plugin})
  endif()
endforeach()
target_link_libraries(sprite_plugin_tests PRIVATE PkgConfig::SODIUM)

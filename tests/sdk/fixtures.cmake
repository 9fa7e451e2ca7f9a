# A plug-in written in C: proves the SDK header and the platform library serve C authors.
orvanta_plugin(sdk_c_plugin "c_plugin.dll"
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/c_plugin.c
  OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fixtures)
set_target_properties(sdk_c_plugin PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF)

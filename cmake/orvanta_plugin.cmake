# orvanta_plugin(<target> <file name> SOURCES ... [LIBRARIES ...] [OUTPUT_DIRECTORY dir])
# Builds a plug-in or module as a MODULE library whose file is exactly <file name> (no "lib" prefix,
# the ".dll" suffix kept: the names are data stored in the database). Exports are hidden unless marked
# with ORVANTA_PLUGIN_EXPORT from the SDK header.
function(orvanta_plugin target file_name)
  cmake_parse_arguments(ARG "" "OUTPUT_DIRECTORY" "SOURCES;LIBRARIES" ${ARGN})
  add_library(${target} MODULE ${ARG_SOURCES})
  get_filename_component(stem "${file_name}" NAME_WLE)
  get_filename_component(suffix "${file_name}" LAST_EXT)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME "${stem}"
    SUFFIX "${suffix}"
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(ARG_OUTPUT_DIRECTORY)
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${ARG_OUTPUT_DIRECTORY}")
  endif()
  target_link_libraries(${target} PRIVATE orvanta-sdk ${ARG_LIBRARIES})
endfunction()

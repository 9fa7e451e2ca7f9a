# orvanta_plugin(<target> <file name> SOURCES ... [LIBRARIES ...] [OUTPUT_DIRECTORY dir] [SHIPPED])
# Builds a plug-in or module as a MODULE library whose file is exactly <file name> (no "lib" prefix,
# the ".dll" suffix kept: the names are data stored in the database). Exports are hidden unless marked
# with ORVANTA_PLUGIN_EXPORT from the SDK header. SHIPPED installs it into the installed program
# directory, in the Shell's package.
function(orvanta_plugin target file_name)
  cmake_parse_arguments(ARG "SHIPPED" "OUTPUT_DIRECTORY" "SOURCES;LIBRARIES" ${ARGN})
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
  if(ARG_SHIPPED)
    install(TARGETS ${target} LIBRARY DESTINATION ${ORVANTA_INSTALL_PROGRAM_DIR} COMPONENT shell)
    # The package's dependencies are read from the built file (packaging/package_dependencies.cmake).
    set_property(GLOBAL APPEND PROPERTY ORVANTA_SHIPPED_PLUGIN_FILES "${ORVANTA_PROGRAM_DIR}/${file_name}")
  endif()
endfunction()

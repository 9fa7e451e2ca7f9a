# Every program answers --help and --version.
add_test(NAME programs.help_and_version
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/help_and_version.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION})

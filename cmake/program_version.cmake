# orvanta-program-version: the header program_version.h with ORVANTA_PROGRAM_VERSION, the project's
# version, for the programs that answer --version.
configure_file(${CMAKE_CURRENT_LIST_DIR}/program_version.h.in ${CMAKE_BINARY_DIR}/generated/program_version.h @ONLY)
add_library(orvanta-program-version INTERFACE)
target_include_directories(orvanta-program-version INTERFACE ${CMAKE_BINARY_DIR}/generated)

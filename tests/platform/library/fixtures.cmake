# The fixture module the library tests load: a MODULE library with a mixed-case Chinese file name,
# built beside (not into) the program directory, so the tests must find it by path.
orvanta_plugin(platform_library_fixture "Fixture_模块.dll"
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fixture_module.cpp
  OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fixtures)

# The test binary is defined after this file is included: wire it up once this directory is read.
function(orvanta_link_library_fixture)
  if(TARGET platform_library_tests)
    add_dependencies(platform_library_tests platform_library_fixture)
    target_compile_definitions(platform_library_tests PRIVATE
      ORVANTA_LIBRARY_FIXTURE_DIR="${CMAKE_BINARY_DIR}/fixtures")
  endif()
endfunction()
cmake_language(DEFER CALL orvanta_link_library_fixture)

# The fixture module the library tests load: a MODULE library with a mixed-case Chinese file name,
# built beside (not into) the program directory, so the tests must find it by path.
orvanta_plugin(platform_library_fixture "Fixture_模块.dll"
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fixture_module.cpp
  OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fixtures)

add_dependencies(platform_library_tests platform_library_fixture)
target_compile_definitions(platform_library_tests PRIVATE ORVANTA_LIBRARY_FIXTURE_DIR="${CMAKE_BINARY_DIR}/fixtures")

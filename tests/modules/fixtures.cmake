# The sample modules are loaded from the program directory, where they are built.
if(NOT TARGET modules_tests)
  return()
endif()
if(TARGET orvanta-modules)
  add_dependencies(modules_tests orvanta-modules)
endif()
target_compile_definitions(modules_tests PRIVATE ORVANTA_MODULES_DIR="${ORVANTA_PROGRAM_DIR}")
# The module kit's pure parts are tested directly.
if(TARGET orvanta-module-kit)
  target_link_libraries(modules_tests PRIVATE orvanta-module-kit)
endif()
# The house listings' statements, procedure calls and windows, tested directly too.
if(TARGET orvanta-house-listings)
  target_link_libraries(modules_tests PRIVATE orvanta-house-listings)
endif()

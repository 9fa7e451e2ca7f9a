# The sample modules are loaded from the program directory, where they are built.
if(NOT TARGET modules_tests)
  return()
endif()
if(TARGET orvanta-modules)
  add_dependencies(modules_tests orvanta-modules)
endif()
target_compile_definitions(modules_tests PRIVATE ORVANTA_MODULES_DIR="${ORVANTA_PROGRAM_DIR}")
# The module kit's pure parts, and the modules' statements and windows, are tested directly.
foreach(library orvanta-module-kit orvanta-house-listings orvanta-module-clients orvanta-module-notices)
  if(TARGET ${library})
    target_link_libraries(modules_tests PRIVATE ${library})
  endif()
endforeach()

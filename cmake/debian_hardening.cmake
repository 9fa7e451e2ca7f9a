# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on: stack
# protector, format checks, _FORTIFY_SOURCE, read-only relocations and immediate binding (PIE is the
# compiler's default on Debian). Optimisation, debug information and path mapping stay the build type's.
# Sanitizer and fuzzing builds keep their own instrumentation instead.
option(ORVANTA_HARDENING "Build with Debian's hardening flags from dpkg-buildflags" ON)
if(NOT ORVANTA_HARDENING OR ORVANTA_SANITIZE OR ORVANTA_FUZZ)
  return()
endif()
find_program(ORVANTA_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ORVANTA_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "dpkg-buildflags is missing (package dpkg-dev); install it or configure with -DORVANTA_HARDENING=OFF")
endif()

# orvanta_hardening_flags(<variable> <CPPFLAGS|CXXFLAGS|LDFLAGS>): that kind's flags, less -g, -O… and
# -ffile-prefix-map.
function(orvanta_hardening_flags variable kind)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${ORVANTA_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE output RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${output}")
  list(FILTER flags EXCLUDE REGEX "^(-g|-O.*|-ffile-prefix-map=.*)$")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()

orvanta_hardening_flags(preprocessor_flags CPPFLAGS)
orvanta_hardening_flags(compiler_flags CXXFLAGS)
orvanta_hardening_flags(linker_flags LDFLAGS)
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  # _FORTIFY_SOURCE needs optimisation.
  list(FILTER preprocessor_flags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
endif()
add_compile_options(${preprocessor_flags} ${compiler_flags})
add_link_options(${linker_flags})
message(STATUS "Hardening flags: ${preprocessor_flags} ${compiler_flags} ${linker_flags}")

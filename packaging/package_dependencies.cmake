# Run by cpack (CPACK_PROJECT_CONFIG_FILE): each package's dependencies on Debian's libraries, found by
# dpkg-shlibdeps in the programs and libraries it ships, as built in the program directory; our own
# platform library, found there too, is left to the packages' Depends on orvanta-common. CPack's own
# scan is not used: it hands dpkg-shlibdeps the plug-ins' Chinese file names escaped, and it adds
# ldconfig calls that a private library directory does not need.
set(work ${CPACK_PACKAGE_DIRECTORY}/shlibdeps)
file(MAKE_DIRECTORY ${work}/debian)
# dpkg-shlibdeps insists on a control file; an empty one is enough with -O.
file(TOUCH ${work}/debian/control)
foreach(component IN ITEMS COMMON SHELL MSGSERVER DATABASE)
  set(arguments)
  foreach(binary IN LISTS CPACK_ORVANTA_${component}_BINARIES)
    if(NOT EXISTS ${binary})
      message(FATAL_ERROR "${binary} is missing: build the project before packaging it")
    endif()
    list(APPEND arguments -e${binary})
  endforeach()
  execute_process(
    COMMAND dpkg-shlibdeps -O -l${CPACK_ORVANTA_PROGRAM_DIR} ${arguments}
    WORKING_DIRECTORY ${work}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps failed for the ${component} package: ${errors}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=" "" libraries "${output}")
  string(STRIP "${libraries}" libraries)
  set(depends ${CPACK_ORVANTA_${component}_DEPENDS} ${libraries})
  list(REMOVE_ITEM depends "")
  list(JOIN depends ", " CPACK_DEBIAN_${component}_PACKAGE_DEPENDS)
endforeach()
file(REMOVE_RECURSE ${work})

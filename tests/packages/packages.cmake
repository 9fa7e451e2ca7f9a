# The Debian packages as the README installs them: made, installed with dpkg, an office set up on a
# MariaDB server of the check's own, used by three users and purged. Exit code 77: not root, no dpkg, no
# X display tools, or no MariaDB server. It installs system-wide, so it runs alone. Packages are made
# from ordinary builds only: a sanitizer build's programs need the sanitizer runtime and are no release.
if(ORVANTA_SANITIZE)
  return()
endif()
add_test(NAME packages.install
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/tests/packages)
set_tests_properties(packages.install PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 RUN_SERIAL TRUE)

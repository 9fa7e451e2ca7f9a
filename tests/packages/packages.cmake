# The Debian packages, made, installed with dpkg, used by two users and purged. Exit code 77: not root,
# no dpkg, no X display tools, or the servers of scripts/test are missing. It installs system-wide and
# logs in on qevk_oa, so it runs alone.
add_test(NAME packages.install
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/tests/packages)
set_tests_properties(packages.install PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 RUN_SERIAL TRUE)

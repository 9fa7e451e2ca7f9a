# Checks of the helpers in scripts/lib/ that the suite, the demo and the benchmarks share.
add_test(NAME scripts.private_mariadb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/private_mariadb.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/tests/private_mariadb)
# Exit code 77: the MariaDB server programs are missing.
set_tests_properties(scripts.private_mariadb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)

# The folder graph of the sources and its cycle check, on a small tree of its own.
add_test(NAME scripts.folder_graph
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/folder_graph.sh ${CMAKE_SOURCE_DIR})

# The Shell's own folders include each other one way only.
add_test(NAME scripts.folder_graph_of_the_shell
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/folder_graph --check)

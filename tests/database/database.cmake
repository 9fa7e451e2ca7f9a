# The database command: creating a database, and upgrading one of the first release to the newest.
add_test(NAME database.upgrade COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/upgrade.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(database.upgrade PROPERTIES TIMEOUT 300)

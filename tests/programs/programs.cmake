# Every program answers --help and --version.
add_test(NAME programs.help_and_version
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/help_and_version.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION})

# The database connections of the connect plug-in, the message server and orvanta-admin over TLS, against
# a private MariaDB of the test's own that offers TLS; the connect probe opens the plug-in's.
add_executable(connect_probe ${CMAKE_CURRENT_LIST_DIR}/connect_probe.cpp)
target_link_libraries(connect_probe PRIVATE orvanta-sdk)
target_compile_definitions(connect_probe PRIVATE ORVANTA_PROGRAM_DIR="${ORVANTA_PROGRAM_DIR}")
set_target_properties(connect_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
  BUILD_RPATH "${ORVANTA_PROGRAM_DIR}")
add_dependencies(connect_probe svc_connect_database orvanta-msgserver orvanta-admin)
add_test(NAME programs.database_tls
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/database_tls.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
          $<TARGET_FILE:connect_probe> ${CMAKE_BINARY_DIR}/tests/database_tls)
# Exit code 77: openssl or the MariaDB server programs are missing.
set_tests_properties(programs.database_tls PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

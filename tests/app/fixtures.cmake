# The start-up tests run the Shell as its own process: the test shell (the real program entry plus a
# logger of message boxes and a state report) is copied with the fakes into a program directory per test.
if(NOT TARGET app_tests)
  return()
endif()

add_executable(orvanta_test_shell ${CMAKE_CURRENT_LIST_DIR}/test_shell_main.cpp)
target_link_libraries(orvanta_test_shell PRIVATE orvanta-shell)
set_target_properties(orvanta_test_shell PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
  BUILD_RPATH "$ORIGIN")

target_sources(app_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/shell_process.cpp)
add_dependencies(app_tests orvanta_test_shell orvanta-fakes)
target_compile_definitions(app_tests PRIVATE
  ORVANTA_TEST_SHELL="$<TARGET_FILE:orvanta_test_shell>"
  ORVANTA_PLATFORM_LIBRARY="$<TARGET_FILE:orvanta-platform>"
  ORVANTA_PLATFORM_GUI_LIBRARY="$<TARGET_FILE:orvanta-platform-gui>")

# The server-channel tests answer the Shell from TLS servers in the test process: one with the build's
# server key pair and one with a key pair the Shell must refuse.
orvanta_make_key_pair(${CMAKE_BINARY_DIR}/tests/keys other orvanta-other-server)
target_link_libraries(app_tests PRIVATE Qt6::Network)
target_compile_definitions(app_tests PRIVATE
  ORVANTA_SERVER_CERTIFICATE="${ORVANTA_DEVELOPMENT_CERTIFICATE}"
  ORVANTA_SERVER_PRIVATE_KEY="${ORVANTA_DEVELOPMENT_PRIVATE_KEY}"
  ORVANTA_OTHER_CERTIFICATE="${CMAKE_BINARY_DIR}/tests/keys/other.crt"
  ORVANTA_OTHER_PRIVATE_KEY="${CMAKE_BINARY_DIR}/tests/keys/other.key")

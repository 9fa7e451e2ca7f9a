# The client tests run TLS servers in the test process: one with the build's server key, one with a
# second key pair made here that the client must refuse.
if(TARGET platform_net_tests)
  find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
  orvanta_make_key_pair(${CMAKE_BINARY_DIR}/tests/keys other orvanta-other-server)
  target_link_libraries(platform_net_tests PRIVATE orvanta-server-key Qt6::Network OpenSSL::Crypto)
  target_compile_definitions(platform_net_tests PRIVATE
    ORVANTA_SERVER_CERTIFICATE="${ORVANTA_DEVELOPMENT_CERTIFICATE}"
    ORVANTA_SERVER_PRIVATE_KEY="${ORVANTA_DEVELOPMENT_PRIVATE_KEY}"
    ORVANTA_OTHER_CERTIFICATE="${CMAKE_BINARY_DIR}/tests/keys/other.crt"
    ORVANTA_OTHER_PRIVATE_KEY="${CMAKE_BINARY_DIR}/tests/keys/other.key")
endif()

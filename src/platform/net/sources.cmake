# The encrypted socket client of the server channel (TLS over Qt Network, key pinning with OpenSSL) and
# the framing it shares with the message server.
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
target_sources(orvanta-platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frame_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/public_key_pin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/encrypted_socket.cpp)
target_link_libraries(orvanta-platform PUBLIC Qt6::Network PRIVATE OpenSSL::Crypto)

# The server tests run the built orvanta-msgserver with the build's development key pair and talk to it
# through the platform's encrypted socket.
if(TARGET message_server_tests)
  # An account made with orvanta-admin logs in through the login plug-in.
  add_dependencies(message_server_tests orvanta-msgserver orvanta-admin svc_welcome_login)
  target_link_libraries(message_server_tests PRIVATE orvanta-server-key Qt6::Network Qt6::Widgets)
  target_compile_definitions(message_server_tests PRIVATE
    ORVANTA_SERVER_CERTIFICATE="${ORVANTA_DEVELOPMENT_CERTIFICATE}"
    ORVANTA_SERVER_PRIVATE_KEY="${ORVANTA_DEVELOPMENT_PRIVATE_KEY}")
  # The packet layer is also tested on its own.
  target_sources(message_server_tests PRIVATE ${CMAKE_SOURCE_DIR}/message-server/packets.cpp)
  target_include_directories(message_server_tests PRIVATE ${CMAKE_SOURCE_DIR}/message-server)
endif()

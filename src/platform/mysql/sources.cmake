# The MySQL client facility: connection and recordset handles over MariaDB Connector/C.
target_sources(orvanta-platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/connection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recordset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mysql_api.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mysql_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/row_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sql_literal.cpp)

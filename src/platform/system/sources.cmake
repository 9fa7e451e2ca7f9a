target_sources(orvanta-platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/named_mutex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/named_mutex_api.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process.cpp
  ${CMAKE_CURRENT_LIST_DIR}/login_session_token.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thread_end.cpp)

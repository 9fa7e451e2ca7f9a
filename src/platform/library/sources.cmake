target_sources(orvanta-platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/library.cpp
  ${CMAKE_CURRENT_LIST_DIR}/library_api.cpp)

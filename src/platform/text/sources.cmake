target_sources(orvanta-platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gbk.cpp)

target_sources(orvanta-platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gbk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/work_path.cpp)

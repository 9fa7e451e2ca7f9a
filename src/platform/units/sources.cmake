# Units (the widgets windows are designed from), their run-time copies, image lists, and the SDK's
# tree-view and list-view item functions.
target_sources(orvanta-platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/unit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_button.h
  ${CMAKE_CURRENT_LIST_DIR}/image_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas.h
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shape_box.h
  ${CMAKE_CURRENT_LIST_DIR}/shape_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_label.h
  ${CMAKE_CURRENT_LIST_DIR}/picture_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transparent_label.h
  ${CMAKE_CURRENT_LIST_DIR}/transparent_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_view.h
  ${CMAKE_CURRENT_LIST_DIR}/list_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_view.h
  ${CMAKE_CURRENT_LIST_DIR}/tree_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid.h
  ${CMAKE_CURRENT_LIST_DIR}/grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/status_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/status_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/splitter.h
  ${CMAKE_CURRENT_LIST_DIR}/splitter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bar.h
  ${CMAKE_CURRENT_LIST_DIR}/bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/check_list_box.h
  ${CMAKE_CURRENT_LIST_DIR}/check_list_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_api.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_api.cpp)

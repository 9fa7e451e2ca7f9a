# Window handles, window procedures and messages, window geometry, key state, message box, dialog
# frames, popups, flushing requests to the display.
target_sources(orvanta-platform-gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/window_events.h
  ${CMAKE_CURRENT_LIST_DIR}/window_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_procedure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_parent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_rect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_stack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_flush.cpp)

# The end-to-end check of the whole program under Xvfb: a script that drives the Shell with xdotool
# and small tools of its own (a window manager's close and maximise requests, the list of managed windows,
# a loose check of a screenshot).
find_package(X11 REQUIRED)
add_executable(e2e_close_window ${CMAKE_CURRENT_LIST_DIR}/close_window.cpp)
target_link_libraries(e2e_close_window PRIVATE X11::X11)
add_executable(e2e_window_state ${CMAKE_CURRENT_LIST_DIR}/window_state.cpp)
target_link_libraries(e2e_window_state PRIVATE X11::X11)
add_executable(e2e_window_list ${CMAKE_CURRENT_LIST_DIR}/window_list.cpp)
target_link_libraries(e2e_window_list PRIVATE X11::X11)
add_executable(e2e_screen_check ${CMAKE_CURRENT_LIST_DIR}/screen_check.cpp)
target_link_libraries(e2e_screen_check PRIVATE Qt6::Gui)
set_target_properties(e2e_close_window e2e_window_state e2e_window_list e2e_screen_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

add_test(NAME e2e.desktop
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/desktop_e2e.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/tests/e2e)
# Exit code 77: Xvfb, xdotool or the servers of scripts/test are missing. It runs alone: the clicks
# wait for windows, and a machine busy with other tests makes those waits long.
set_tests_properties(e2e.desktop PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE)

add_test(NAME e2e.reliability_drills
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/reliability_drills.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/tests/drills)
# Exit code 77: Xvfb, xdotool or the MariaDB server programs are missing. It stops and starts servers of
# its own and waits for windows, so it runs alone too.
set_tests_properties(e2e.reliability_drills PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 420 RUN_SERIAL TRUE)

add_test(NAME e2e.desktop_look
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/desktop_look.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/tests/look)
# Exit code 77: Xvfb, xdotool, openbox or the servers of scripts/test are missing. It shares qevk_oa
# with e2e.desktop and waits for windows, so it runs alone.
set_tests_properties(e2e.desktop_look PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE)

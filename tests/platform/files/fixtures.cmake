# The user-files probe, run by user_files.sh from a program directory of its own as another user.
add_executable(user_files_probe ${CMAKE_CURRENT_LIST_DIR}/user_files_probe.cpp)
set_target_properties(user_files_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(user_files_probe PRIVATE orvanta-platform)
add_test(NAME platform.user_files_of_another_user
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/user_files.sh $<TARGET_FILE:user_files_probe>)
set_tests_properties(platform.user_files_of_another_user PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)

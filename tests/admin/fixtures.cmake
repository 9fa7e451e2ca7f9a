# The command line of orvanta-admin, read by the program's own parser.
target_sources(admin_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/admin/admin_command.cpp)
target_include_directories(admin_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/admin)

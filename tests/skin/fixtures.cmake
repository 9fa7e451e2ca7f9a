# The skin tests read the pictures drawn into the program directory at build time.
if(TARGET skin_tests)
  add_dependencies(skin_tests orvanta-skin-files)
endif()

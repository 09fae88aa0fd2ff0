# The script tests also run the lanerider binary as separate processes (the
# profile carried from one run to the next, a run killed mid-way) and run the
# example scenarios through it.
if(TARGET lr_tests_app)
  add_dependencies(lr_tests_app lanerider)
  target_compile_definitions(lr_tests_app PRIVATE
    LR_GAME_BINARY="$<TARGET_FILE:lanerider>"
    LR_SCENARIO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/scenarios")
endif()

# A separate process that ends a run on a real profile and kills itself after
# a chosen transaction, so the progression tests can check what a kill between
# the run's end and the achievements' save leaves.
if(TARGET lr_tests_progression)
  add_executable(lr_run_end_writer ${CMAKE_CURRENT_SOURCE_DIR}/progression/support/run_end_writer.cpp)
  target_link_libraries(lr_run_end_writer PRIVATE lr_app)
  add_dependencies(lr_tests_progression lr_run_end_writer)
  target_compile_definitions(lr_tests_progression PRIVATE LR_RUN_END_WRITER="$<TARGET_FILE:lr_run_end_writer>")
endif()

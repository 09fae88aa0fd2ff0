# Extra targets for the saved-profile tests.

# A separate process that writes to a profile and acknowledges each write, so
# the engine tests can kill it at random points and check what survived.
if(TARGET lr_tests_engine)
  add_executable(lr_store_writer ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/store_writer.cpp)
  target_link_libraries(lr_store_writer PRIVATE lr_engine)
  add_dependencies(lr_tests_engine lr_store_writer)
  target_compile_definitions(lr_tests_engine PRIVATE LR_STORE_WRITER="$<TARGET_FILE:lr_store_writer>")
endif()

# The SQLite VFS that fails chosen reads, writes, syncs and locks.
if(TARGET lr_tests_engine)
  target_sources(lr_tests_engine PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/fault_vfs.cpp)
endif()

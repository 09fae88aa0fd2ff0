# Extra targets for the saved-profile tests.

# A separate process that writes to a profile (plain values, or coin packs
# bought through the sandbox store) and acknowledges each write, so the engine
# and menus tests can kill it at random points and check what survived.
if(TARGET lr_tests_engine OR TARGET lr_tests_menus)
  add_executable(lr_profile_writer ${CMAKE_CURRENT_SOURCE_DIR}/support/profile_writer.cpp)
  target_link_libraries(lr_profile_writer PRIVATE lr_game)
  foreach(t lr_tests_engine lr_tests_menus)
    if(TARGET ${t})
      add_dependencies(${t} lr_profile_writer)
      target_compile_definitions(${t} PRIVATE LR_PROFILE_WRITER="$<TARGET_FILE:lr_profile_writer>")
    endif()
  endforeach()
endif()

# The SQLite VFS that fails chosen reads, writes, syncs and locks.
if(TARGET lr_tests_engine)
  target_sources(lr_tests_engine PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/fault_vfs.cpp)
endif()

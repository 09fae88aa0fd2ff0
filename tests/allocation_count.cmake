# The test binaries that count heap allocations (tests/support/allocation_count.h).
foreach(target lr_tests_engine lr_tests_world)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/allocation_count.cpp)
  endif()
endforeach()

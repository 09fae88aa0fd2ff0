# Extra targets for the saved-profile and list-encoding tests.

# A separate process that writes to a profile and acknowledges each write, so
# the engine tests can kill it at random points and check what survived.
if(TARGET lr_tests_engine)
  add_executable(lr_store_writer ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/store_writer.cpp)
  target_link_libraries(lr_store_writer PRIVATE lr_engine)
  add_dependencies(lr_tests_engine lr_store_writer)
  target_compile_definitions(lr_tests_engine PRIVATE LR_STORE_WRITER="$<TARGET_FILE:lr_store_writer>")
endif()

# libFuzzer target for the semicolon list reader. It needs clang++ with
# -fsanitize=fuzzer, which may not be the compiler of this build (CI uses g++),
# so it is built with clang++ directly when a trial compile shows it works,
# and left out otherwise.
option(LR_FUZZ "Build the libFuzzer targets when clang++ supports them" ON)
if(LR_FUZZ)
  find_program(LR_CLANGXX NAMES clang++)
  set(LR_FUZZ_OK FALSE)
  if(LR_CLANGXX)
    set(probe_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzz_probe)
    file(WRITE ${probe_dir}/probe.cpp
      "#include <cstddef>\n#include <cstdint>\n"
      "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
    execute_process(
      COMMAND ${LR_CLANGXX} -std=c++20 -fsanitize=fuzzer ${probe_dir}/probe.cpp -o ${probe_dir}/probe
      RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
    if(probe_result EQUAL 0)
      set(LR_FUZZ_OK TRUE)
    endif()
  endif()
  if(LR_FUZZ_OK)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
    set(fuzz_exe ${CMAKE_CURRENT_BINARY_DIR}/fuzz/lr_fuzz_semicolon_list)
    set(fuzz_sources
      ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz/semicolon_list_fuzz.cpp
      ${CMAKE_SOURCE_DIR}/game/core/semicolon_list.cpp)
    set(fuzz_flags -std=c++20 -O1 -g -Wall -Wextra -Wpedantic
      -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    if(LR_WERROR)
      list(APPEND fuzz_flags -Werror)
    endif()
    add_custom_command(OUTPUT ${fuzz_exe}
      COMMAND ${LR_CLANGXX} ${fuzz_flags} -I${CMAKE_SOURCE_DIR} ${fuzz_sources} -o ${fuzz_exe}
      DEPENDS ${fuzz_sources} ${CMAKE_SOURCE_DIR}/game/core/semicolon_list.h
      COMMENT "Building libFuzzer target lr_fuzz_semicolon_list with clang++"
      VERBATIM)
    add_custom_target(lr_fuzz_semicolon_list ALL DEPENDS ${fuzz_exe})
    if(TARGET lr_tests_core)
      add_dependencies(lr_tests_core lr_fuzz_semicolon_list)
    endif()
    # A short, seeded run on every test pass; run the binary by hand for longer.
    add_test(NAME fuzz.semicolon_list COMMAND ${fuzz_exe} -seed=1 -runs=100000 -max_len=512)
    set_tests_properties(fuzz.semicolon_list PROPERTIES LABELS "core;fuzz" TIMEOUT 300)
  else()
    message(STATUS "lr_fuzz_semicolon_list: no clang++ with -fsanitize=fuzzer, skipped")
  endif()
endif()

# The SQLite VFS that fails chosen reads, writes, syncs and locks.
if(TARGET lr_tests_engine)
  target_sources(lr_tests_engine PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/fault_vfs.cpp)
endif()

# libFuzzer targets for every reader of outside text: data documents (scenes,
# templates, looks, sprites and animations share one reader), obstacle
# blocks, sounds, sprites, looks, scripts, recordings, the score server's
# request bodies and the profile's list values. They need clang++ with
# -fsanitize=fuzzer, which may not be the compiler of this build (CI uses
# g++), so each is built with clang++ directly from the few sources it needs
# when a trial compile shows it works, and left out otherwise.
#
# Each runs as a test for a few seconds from its committed seed corpus
# (tests/fuzz/corpus/NAME); what it finds goes to a folder in the build, so
# the corpus in the tree is never changed by a run. Run a binary by hand for
# longer: build/.../fuzz/lr_fuzz_NAME tests/fuzz/corpus/NAME
option(LR_FUZZ "Build the libFuzzer targets when clang++ supports them" ON)
set(LR_FUZZ_SECONDS 5 CACHE STRING "How long each fuzz test runs")
if(NOT LR_FUZZ)
  return()
endif()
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
if(NOT LR_FUZZ_OK)
  message(STATUS "libFuzzer targets: no clang++ with -fsanitize=fuzzer, skipped")
  return()
endif()

# Every generator writes the binaries into this folder, so it must exist first.
set(fuzz_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
file(MAKE_DIRECTORY ${fuzz_dir})
set(fuzz_flags -std=c++20 -O1 -g -Wall -Wextra -Wpedantic
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
if(LR_WERROR)
  list(APPEND fuzz_flags -Werror)
endif()
add_custom_target(lr_fuzz_targets ALL)

# lr_add_fuzz(NAME SOURCES... [LIBS FLAGS...]): LIBS are compile and link
# flags for the libraries those sources need.
function(lr_add_fuzz name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS")
  set(exe ${fuzz_dir}/lr_fuzz_${name})
  set(sources ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${name}_fuzz.cpp)
  foreach(s ${arg_UNPARSED_ARGUMENTS})
    list(APPEND sources ${CMAKE_SOURCE_DIR}/${s})
  endforeach()
  # Any header of the project may be among its inputs: rebuild when one changes.
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/game/*.h
    ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/frontend/*.h ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.h)
  add_custom_command(OUTPUT ${exe}
    COMMAND ${LR_CLANGXX} ${fuzz_flags} -I${CMAKE_SOURCE_DIR} ${sources} ${arg_LIBS} -o ${exe}
    DEPENDS ${sources} ${headers}
    COMMENT "Building libFuzzer target lr_fuzz_${name} with clang++"
    VERBATIM)
  add_custom_target(lr_fuzz_${name} DEPENDS ${exe})
  add_dependencies(lr_fuzz_targets lr_fuzz_${name})
  set(found ${fuzz_dir}/found_${name})
  file(MAKE_DIRECTORY ${found})
  add_test(NAME fuzz.${name}
    COMMAND ${exe} -seed=1 -max_total_time=${LR_FUZZ_SECONDS} -max_len=4096 -rss_limit_mb=1536 -timeout=10
      ${found} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 120)
endfunction()

set(fuzz_base engine/data/text_limits.cpp engine/core/math.cpp)
lr_add_fuzz(semicolon_list game/core/semicolon_list.cpp)
lr_add_fuzz(document engine/data/document.cpp ${fuzz_base})
lr_add_fuzz(blocks game/world/block_grid.cpp engine/data/document.cpp ${fuzz_base})
lr_add_fuzz(sound frontend/sound_synth.cpp engine/data/document.cpp ${fuzz_base})
lr_add_fuzz(script app/script/script_parser.cpp app/script/script_command.cpp game/core/class_values.cpp
  game/core/profile_keys.cpp engine/time/clock.cpp engine/input/input_state.cpp ${fuzz_base})
lr_add_fuzz(recording app/playtest/recording.cpp game/core/profile_keys.cpp engine/time/clock.cpp
  engine/input/input_state.cpp ${fuzz_base})
lr_add_fuzz(submission server/submission.cpp app/playtest/recording.cpp game/core/profile_keys.cpp engine/time/clock.cpp
  engine/input/input_state.cpp ${fuzz_base})
lr_add_fuzz(looks frontend/look_palette.cpp engine/data/document.cpp ${fuzz_base})
# A sprite's text is checked against the fonts (none are open here), so the
# font chain with its kerning, SDL_ttf and HarfBuzz come along.
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(LR_FUZZ_TTF SDL2_ttf harfbuzz)
endif()
if(LR_FUZZ_TTF_FOUND)
  lr_add_fuzz(sprites frontend/sprite_spec.cpp frontend/font_chain.cpp frontend/font_kerning.cpp
    engine/data/document.cpp ${fuzz_base}
    LIBS ${LR_FUZZ_TTF_CFLAGS} ${LR_FUZZ_TTF_LDFLAGS})
endif()

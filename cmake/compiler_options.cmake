# Shared compile options: warnings, determinism, sanitizers.
add_library(lr_options INTERFACE)
target_compile_options(lr_options INTERFACE
  -Wall -Wextra -Wpedantic
  # Same seed and inputs give the same run on every build: no fused or relaxed float math.
  -ffp-contract=off -fno-fast-math)
# GCC 12 at -O3 warns that std::string's own inlined copies may overlap
# ("literal" + std::string&&, GCC bug 105651): a false -Wrestrict in every
# file that builds a string that way, so it is off for that compiler only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(lr_options INTERFACE -Wno-restrict)
endif()
if(LR_WERROR)
  target_compile_options(lr_options INTERFACE -Werror)
endif()
if(LR_SANITIZE)
  target_compile_options(lr_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lr_options INTERFACE -fsanitize=address,undefined)
endif()

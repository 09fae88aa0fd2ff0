# Shared compile options: warnings, determinism, sanitizers.
add_library(lr_options INTERFACE)
target_compile_options(lr_options INTERFACE
  -Wall -Wextra -Wpedantic
  # Same seed and inputs give the same run on every build: no fused or relaxed float math.
  -ffp-contract=off -fno-fast-math)
if(LR_WERROR)
  target_compile_options(lr_options INTERFACE -Werror)
endif()
if(LR_SANITIZE)
  target_compile_options(lr_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lr_options INTERFACE -fsanitize=address,undefined)
endif()

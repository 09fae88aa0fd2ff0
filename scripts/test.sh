#!/usr/bin/env bash
# Builds Lanerider with warnings as errors and runs every test, then does the
# same under AddressSanitizer and UndefinedBehaviorSanitizer (at -O1 with
# line tables only: the tests run three times faster than at -O0, which
# keeps the whole script well inside CI's time on two cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc)
run() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja -DLR_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}
echo "== tests"
run "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLR_FUZZ=OFF
echo "== tests under ASan and UBSan"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
    -DLR_SANITIZE=ON -DLR_BENCH=OFF -DLR_FUZZ=OFF
# With the generator a newcomer gets (no -G): only the libFuzzer targets are
# built here, each then fuzzed for a few seconds from its seed corpus.
echo "== fuzz targets, built with the default generator"
cmake -S "$root" -B "$root/build/fuzz" -DLR_WERROR=ON -DLR_BENCH=OFF >/dev/null
cmake --build "$root/build/fuzz" --target lr_fuzz_targets -j "$jobs"
(cd "$root/build/fuzz" && ctest -L fuzz --output-on-failure -j "$jobs")

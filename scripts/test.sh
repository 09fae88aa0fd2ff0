#!/usr/bin/env bash
# Builds Lanerider with warnings as errors and runs every test, then does the
# same under AddressSanitizer and UndefinedBehaviorSanitizer (at -O1 with
# line tables only: the tests run three times faster than at -O0, which
# keeps the whole script well inside CI's time on two cores). Then it plays
# the browser version in headless Chromium, built beside the other passes
# (LR_WEB_TEST=0 leaves the browser version out).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
web_test=${LR_WEB_TEST:-1}
if [[ $web_test != 0 ]]; then
  "$root/scripts/install-deps.sh" "$root/scripts/packages.txt" "$root/scripts/packages-web.txt"
else
  "$root/scripts/install-deps.sh"
fi
jobs=$(nproc)
# The browser version's build (its libraries into build/web-cache once, then
# the game for the page) runs from the start, at a low priority: it takes
# the processor time that the passes below leave, while they configure,
# link and wait for their slowest tests. Its output goes to build/web.log,
# shown at the end; it is stopped if this script stops first (job control
# gives it a process group of its own, not a session: a session of its own
# would be scheduled as a separate group, whatever its niceness).
if [[ $web_test != 0 ]]; then
  mkdir -p "$root/build"
  set -m
  nice -n 10 "$root/scripts/web.sh" --build-only > "$root/build/web.log" 2>&1 < /dev/null &
  web_build=$!
  set +m
  trap 'kill -- "-$web_build" 2>/dev/null || true' EXIT
fi
# Mesa's software GL starts a drawing thread per processor for every window,
# whatever few of them the tests may use; drawing in the calling thread
# is as fast for the tests' small pictures and leaves the leak checker no
# threads to stop (tests/frontend/frontend_test_support.h).
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
# Both test builds: line tables only (enough for a stack trace or a
# debugger's line; full debug info made compiling a third slower), the lld
# linker when it is there, each test executable's files compiled in batches
# and its tests run in a few processes rather than one process per test, and
# the tests' own code at -O0: it runs little, and batched files gain nothing
# from precompiled headers (tests/CMakeLists.txt).
fast_build=(-DLR_TEST_UNITY=ON -DLR_TEST_CODE_OPT=-O0 "-DLR_TEST_SHARDS=$((jobs < 2 ? 4 : 2 * jobs))")
if command -v ld.lld >/dev/null; then fast_build+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld); fi
# run DIR [CMAKE ARGS...] [-- CTEST ARGS...]
run() {
  local dir=$1; shift
  local cmake_args=() ctest_args=()
  while (($#)) && [[ $1 != -- ]]; do cmake_args+=("$1"); shift; done
  (($#)) && shift && ctest_args=("$@")
  cmake -S "$root" -B "$dir" -G Ninja -DLR_WERROR=ON "${cmake_args[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" "${ctest_args[@]}")
}
echo "== tests"
run "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  "${fast_build[@]}" -DLR_FUZZ=OFF
echo "== tests under ASan and UBSan"
# Two long tests only repeat, for minutes under the sanitizers, code that the
# other tests run there too (the autopilot winning each of the forty missions,
# and every caption of the menus drawn in nine languages): they run in the
# first pass only, which keeps the script inside CI's time on two cores.
sanitize_skip='AllForty/BotWinsMission.*:MenuTextFit.*'
# The tests that draw through the software GL driver and read the picture
# back run without the leak checker: on a loaded two-core machine its
# exit-time stop of the driver's threads now and then crashes the checker
# itself ("Tracer caught signal 11 ... LeakSanitizer has encountered a fatal
# error") after the test has passed. They keep AddressSanitizer and
# UndefinedBehaviorSanitizer; every other test keeps the leak check.
drawn='*Shot.*:*Screenshot*'
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Here every source is compiled in batches, the game's too (the first pass
# builds the game's files one by one, as a player's build does): two source
# files of one library must not define the same name in their anonymous
# namespaces, or a batch holding both fails to compile.
GTEST_FILTER="-$sanitize_skip:$drawn" ASAN_OPTIONS=detect_leaks=1 \
  run "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
    "${fast_build[@]}" -DCMAKE_UNITY_BUILD=ON -DLR_SANITIZE=ON -DLR_BENCH=OFF -DLR_FUZZ=OFF
(cd "$root/build/sanitize" && GTEST_FILTER="$drawn:-$sanitize_skip" ASAN_OPTIONS=detect_leaks=0 \
  ctest --output-on-failure -j "$jobs")
# With the generator a newcomer gets (no -G): only the libFuzzer targets are
# built here, each then fuzzed for a few seconds from its seed corpus.
echo "== fuzz targets, built with the default generator"
cmake -S "$root" -B "$root/build/fuzz" -DLR_WERROR=ON -DLR_BENCH=OFF >/dev/null
cmake --build "$root/build/fuzz" --target lr_fuzz_targets -j "$jobs"
(cd "$root/build/fuzz" && ctest -L fuzz --output-on-failure -j "$jobs")
# The browser version: a player's first minute in headless Chromium
# (tests/web/browser_test.py), once its build has finished. It runs alone:
# the page's timing (a lane change within a second) is not checked beside
# a busy compiler.
if [[ $web_test != 0 ]]; then
  echo "== the browser version in headless Chromium"
  web_status=0
  wait "$web_build" || web_status=$?
  trap - EXIT
  cat "$root/build/web.log"
  ((web_status == 0)) || { echo "the browser version did not build (exit $web_status)" >&2; exit 1; }
  python3 "$root/tests/web/browser_test.py" "$root/build/web"
fi

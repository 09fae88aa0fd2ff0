#!/usr/bin/env bash
# Builds Lanerider and starts it in a window. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLR_TESTS=OFF -DLR_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target lanerider
exec "$root/build/release/lanerider" "$@"

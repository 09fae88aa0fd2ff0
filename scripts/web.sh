#!/usr/bin/env bash
# Builds the browser version of Lanerider into build/web/ (index.html, its
# .js and .wasm, and index.data: the game's data and fonts) and serves it on
# this machine's loopback address. With --build-only it stops after the build.
#   scripts/web.sh [--build-only] [--port N]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
serve=1 port=8080
while (($#)); do
  case $1 in
    --build-only) serve=0 ;;
    --port) port=$2; shift ;;
    *) echo "web.sh: unknown option $1 (use --build-only, --port N)" >&2; exit 2 ;;
  esac
  shift
done
"$here/install-deps.sh" "$here/packages-web.txt"
"$here/web-deps.sh"
source "$here/web-env.sh"
root=$web_root out=$root/build/web

# The fonts the game's texts need, packed at the paths the game looks in.
fonts=()
for name in NotoSans-Regular.ttf NotoSans-Bold.ttf NotoSansCJK-Regular.ttc; do
  file=$(find /usr/share/fonts -name "$name" -print -quit)
  [[ -n $file ]] || { echo "web.sh: the font $name is missing (apt-get install fonts-noto-core fonts-noto-cjk)" >&2; exit 1; }
  fonts+=("$file@$file")
done

# The game's own sources only, at -O2: no tests, no benchmarks. Each
# library's files are compiled in batches (CMake's unity build, as the
# sanitizer build of scripts/test.sh does): a third of the processor time
# of compiling them one by one, for the same code.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S "$root" -B "$root/build/web-obj" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DLR_WERROR=ON -DLR_TESTS=OFF -DLR_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON -DLR_WEB_PREFIX="$web_cache/prefix" "-DLR_WEB_FONTS=$(IFS=';'; echo "${fonts[*]}")" \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$out" "${launcher[@]}" > /dev/null 2> >(grep -v '^configure: ' >&2)
cmake --build "$root/build/web-obj" -j "${LR_WEB_JOBS:-$(nproc)}" --target lanerider

python3 - "$out" <<'PY'
import gzip, os, sys
out = sys.argv[1]
sizes = {f: len(gzip.compress(open(os.path.join(out, f), 'rb').read(), 9))
         for f in ('index.js', 'index.wasm', 'index.data')}
parts = ', '.join(f'{f} {n / 1e6:.1f} MB' for f, n in sizes.items())
print(f'web.sh: a phone downloads {sum(sizes.values()) / 1e6:.1f} MB compressed (gzip -9: {parts})')
PY
((serve)) || exit 0
echo "web.sh: serving build/web at http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"

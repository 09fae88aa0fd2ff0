#!/usr/bin/env bash
# Builds the libraries of the browser version (SDL2, zlib, FreeType,
# HarfBuzz, SDL2_ttf, SDL2_mixer, SQLite) with Emscripten, from Debian's source
# packages at pinned versions, into build/web-cache/prefix. Each library is
# built once: a second run finds its stamp and skips it. Emscripten's own
# downloads ("ports") cannot work offline, so none is used.
set -euo pipefail
source "$(dirname "$0")/web-env.sh"
src=$web_cache/sources
prefix=$web_cache/prefix
work=$web_cache/work
jobs=${LR_WEB_JOBS:-$(nproc)}
mkdir -p "$src" "$prefix/include/SDL2" "$prefix/lib" "$work"

# package version sha256-of-its-.dsc (the .dsc holds the hashes of its
# tarballs, which dpkg-source checks when it unpacks them)
packages=(
  "libsdl2 2.26.5+dfsg-1 95b9a18130d98164e7856eca8ac1a2eb65d822ac4872ef8862ceed2cb1662136"
  "freetype 2.12.1+dfsg-5+deb12u4 eead829b4bc79107e8e79c4da006110dffe264f9d48b3ba02f76cf7e84b64389"
  "harfbuzz 6.0.0+dfsg-3 a03b89402656feb6e9b1439f69b55f3cfbd7b1c70a71e18819f0396d1a6fd607"
  "libsdl2-ttf 2.20.1+dfsg-2 46a54b380c3a81ddda5a62d31204621411276cafdebd97011b4ad2c0f085e64b"
  "libsdl2-mixer 2.6.2+dfsg-2 ef16e515917151751644bc9413383864527bbb58707803deb683e0c91b0aacc0"
  "zlib 1:1.2.13.dfsg-1 3fa1e6b2fc525062aa88207dda52fed8e045373c809d362fe8a2bfbf7cf515a8"
  "sqlite3 3.40.1-2+deb12u2 ee3459ae9d00939741c7708fc1b8ce1bde12d8c3fb1dfa005bbbc8651d884e23"
)

# Debian's source index, once: a deb-src entry for the suites apt already uses.
ensure_sources() {
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:' && return
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  local list=/etc/apt/sources.list.d/debian.sources
  [[ -f $list ]] || { echo "web-deps: no deb-src entry and no $list to derive one from" >&2; exit 1; }
  sed -n '/^Types:.*deb/,/^$/p' "$list" | sed 's/^Types:.*/Types: deb-src/' |
    "${sudo[@]}" tee /etc/apt/sources.list.d/lanerider-src.sources >/dev/null
  "${sudo[@]}" apt-get update -qq
}

# unpack NAME: the source tree of a package, checked against its pinned hash.
unpack() {
  local name=$1 line n version sum dsc
  for line in "${packages[@]}"; do
    read -r n version sum <<<"$line"
    [[ $n == "$name" ]] && break
  done
  dsc="$src/${name}_${version#*:}.dsc"
  if [[ ! -f $dsc ]]; then
    ensure_sources
    (cd "$src" && apt-get source --download-only -qq "$name=$version" 2>/dev/null)
  fi
  echo "$sum  $dsc" | sha256sum --quiet -c - || { echo "web-deps: $dsc does not match its pinned hash" >&2; exit 1; }
  rm -rf "$work/$name" "$work"/*.orig*.tar.*
  dpkg-source -q -x "$dsc" "$work/$name" >/dev/null 2>&1 ||
    { echo "web-deps: could not unpack $dsc" >&2; exit 1; }
}

# archive LIB FLAGS... -- SOURCES...: compiles the sources in parallel into $prefix/lib/LIB.
archive() {
  local lib=$1 flags=() objs=() f; shift
  while [[ $1 != -- ]]; do flags+=("$1"); shift; done; shift
  for f in "$@"; do objs+=("$f.o"); done
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} emcc -O2 -w "${flags[@]}" -c {} -o {}.o
  rm -f "$prefix/lib/$lib"
  emar rcs "$prefix/lib/$lib" "${objs[@]}"
}

# The stamp of a library names its version: a new pin builds it again.
stamp() {
  local line n version sum
  for line in "${packages[@]}"; do
    read -r n version sum <<<"$line"
    [[ $n == "$1" ]] && { echo "$prefix/.built-$n-${version#*:}"; return; }
  done
}
done_() { touch "$(stamp "$1")"; rm -rf "$work/$1"; echo "web-deps: built $1"; }

# SDL's own configuration for Emscripten (SDL_config_emscripten.h), its
# browser backends and the generic single-threaded parts; its CMake checks
# would take minutes of compiler runs for what that header already says.
build_sdl2() {
  local s=$work/libsdl2/src d files=()
  for d in . atomic audio audio/emscripten audio/dummy audio/disk cpuinfo dynapi events file haptic haptic/dummy \
           joystick joystick/emscripten joystick/virtual loadso/dlopen locale locale/emscripten main/dummy misc \
           misc/emscripten power power/emscripten render render/software render/opengles2 sensor sensor/dummy \
           stdlib thread thread/generic timer timer/unix video video/emscripten video/dummy video/yuv2rgb; do
    files+=("$s/$d"/*.c)
  done
  files+=("$s/joystick/controller_type.c")
  archive libSDL2.a -I"$work/libsdl2/include" -- "${files[@]}"
  cp "$work/libsdl2/include"/*.h "$prefix/include/SDL2/"
  done_ libsdl2
}

build_zlib() {
  local d=$work/zlib
  archive libz.a -- "$d"/{adler32,compress,crc32,deflate,inffast,inflate,inftrees,trees,uncompr,zutil}.c
  cp "$d/zlib.h" "$d/zconf.h" "$prefix/include/"
  done_ zlib
}

# FreeType with the modules the game's fonts need (TrueType, and CFF for the
# CJK collection), compiled directly: its CMake checks cost minutes here.
build_freetype() {
  local d=$work/freetype
  cat >"$d/web_modules.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  archive libfreetype.a -DFT2_BUILD_LIBRARY -DFT_CONFIG_OPTION_SYSTEM_ZLIB -I"$prefix/include" "-DFT_CONFIG_MODULES_H=\"$d/web_modules.h\"" -I"$d/include" -- \
    "$d"/src/base/{ftsystem,ftinit,ftdebug,ftbase,ftbbox,ftbitmap,ftglyph,ftstroke,ftsynth,ftmm}.c \
    "$d"/src/{truetype/truetype,sfnt/sfnt,cff/cff,psaux/psaux,psnames/psnames,pshinter/pshinter,smooth/smooth,autofit/autofit}.c \
    "$d"/src/gzip/ftgzip.c
  mkdir -p "$prefix/include/freetype2"
  cp -r "$d/include/." "$prefix/include/freetype2/"
  done_ freetype
}

# HarfBuzz's one-file build of its core (the game shapes with its own faces,
# not through FreeType).
build_harfbuzz() {
  local d=$work/harfbuzz/src
  em++ -O2 -std=c++11 -fno-exceptions -fno-rtti -DHB_NO_MT -c "$d/harfbuzz.cc" -o "$work/harfbuzz/harfbuzz.o"
  emar rcs "$prefix/lib/libharfbuzz.a" "$work/harfbuzz/harfbuzz.o"
  mkdir -p "$prefix/include/harfbuzz"
  cp "$d"/hb.h "$d"/hb-*.h "$prefix/include/harfbuzz/"
  done_ harfbuzz
}

build_sdl2_ttf() {
  local d=$work/libsdl2-ttf
  emcc -O2 -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" -c "$d/SDL_ttf.c" -o "$d/SDL_ttf.o"
  emar rcs "$prefix/lib/libSDL2_ttf.a" "$d/SDL_ttf.o"
  cp "$d/SDL_ttf.h" "$prefix/include/SDL2/"
  done_ libsdl2-ttf
}

# The game gives SDL_mixer raw samples only: no decoder is built.
build_sdl2_mixer() {
  local d=$work/libsdl2-mixer
  archive libSDL2_mixer.a -I"$prefix/include/SDL2" -I"$d/include" -I"$d/src" -I"$d/src/codecs" -- \
    "$d"/src/*.c "$d"/src/codecs/load_aiff.c "$d"/src/codecs/load_voc.c
  cp "$d/include/SDL_mixer.h" "$prefix/include/SDL2/"
  done_ libsdl2-mixer
}

# SQLite's one-file form is made from its source tree by its own makefile
# (native tools and tclsh), then compiled for the browser: no threads, and the
# rollback journal (the browser's file system has no shared memory for WAL).
build_sqlite() {
  local d=$work/sqlite3
  (cd "$d" && ./configure -q >/dev/null && make -s -j "$jobs" sqlite3.c >/dev/null)
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED \
    -c "$d/sqlite3.c" -o "$d/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$d/sqlite3.o"
  cp "$d/sqlite3.h" "$prefix/include/"
  done_ sqlite3
}

# What is missing is unpacked first, one package after the other (a first
# download may run apt-get update). HarfBuzz and SQLite are one long compile
# each: they build beside the others, whose many small files keep the
# processors busy meanwhile.
serial=() beside=()
for step in libsdl2:build_sdl2 zlib:build_zlib freetype:build_freetype libsdl2-ttf:build_sdl2_ttf \
            libsdl2-mixer:build_sdl2_mixer harfbuzz:build_harfbuzz sqlite3:build_sqlite; do
  [[ -e $(stamp "${step%%:*}") ]] && continue
  unpack "${step%%:*}"
  case ${step%%:*} in
    harfbuzz|sqlite3) beside+=("${step#*:}") ;;
    *) serial+=("${step#*:}") ;;
  esac
done
pids=()
for build in "${beside[@]}"; do "$build" & pids+=($!); done
for build in "${serial[@]}"; do "$build"; done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
((failed == 0)) || { echo "web-deps: a library failed to build (its errors are above)" >&2; exit 1; }

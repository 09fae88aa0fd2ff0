# Sourced by the web build's scripts: where its cache lives, and an
# Emscripten cache that the build may write to. Debian's Emscripten keeps its
# prebuilt system libraries in a frozen, read-only cache; ours is a tree of
# links to them, in which Emscripten adds what it builds itself.
web_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
web_cache=${LR_WEB_CACHE:-$web_root/build/web-cache}
export EM_CACHE=$web_cache/emscripten
export EM_FROZEN_CACHE=""   # empty: not frozen (any text, even "0", would freeze it)
if [[ ! -e $EM_CACHE/.seeded ]]; then
  rm -rf "$EM_CACHE"
  mkdir -p "$EM_CACHE"
  cp -rs /usr/share/emscripten/cache/. "$EM_CACHE/"
  rm -f "$EM_CACHE/cache.lock"
  touch "$EM_CACHE/.seeded"
fi
# Emscripten's JavaScript tools need Debian's node modules (node-acorn), which
# a node not from Debian does not look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

#!/usr/bin/env bash
# Pictures of fixed moments of the game, each in landscape (1280x720) and
# portrait (720x1280): the home screen and every page and panel, the other
# menu scenes, a run at 5, 20 and 60 seconds (the autopilot riding), a
# train's roof and a rocket ride, a crash, the continue offer, the pause
# and mission panels and the results.
# Every moment starts from a fresh profile, at a fixed date and seed, so two
# runs give the same pictures.
#
#   scripts/gallery.sh [OUT]     # default OUT: build/gallery; needs build/dev/lanerider
#   GALLERY_SMALL=1 scripts/gallery.sh docs/screenshots/gallery   # 640x360 and 360x640
#   LANERIDER=path/to/lanerider scripts/gallery.sh ...
#   GALLERY_LANG=5 scripts/gallery.sh build/gallery-ru   # in language 5 (data/texts/languages.list)
#   GALLERY_ONLY='options|pause' scripts/gallery.sh      # only the moments of those names
#
# The pictures are OUT/NAME-landscape.png and OUT/NAME-portrait.png. The
# small size lays out exactly as the full one (the layout goes by the
# screen's shape) and is what docs/screenshots keeps.
set -euo pipefail

cd "$(dirname "$0")/.."
BIN=${LANERIDER:-build/dev/lanerider}
OUT=${1:-build/gallery}
SEED=7
LAN=${GALLERY_LANG:-0}
[ -x "$BIN" ] || { echo "gallery: no game at $BIN (build it first)" >&2; exit 2; }
mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LIBGL_ALWAYS_SOFTWARE=1

if [ "${GALLERY_SMALL:-0}" = 1 ]; then SIZES=("landscape 640x360" "portrait 360x640")
else SIZES=("landscape 1280x720" "portrait 720x1280"); fi
failed=0

# The lines every scripted moment starts with: a known day and a player who
# has seen the first-run tutorial, on the home screen.
PRELUDE='clock 2026-06-01 12:00:00
profile set tuto 1
profile set kvbirth 1
profile set lan '"$LAN"'
until mainmenu active == 1 within 600
seconds 0.5'

wanted() { [ -z "${GALLERY_ONLY:-}" ] || [[ $1 =~ ^(${GALLERY_ONLY})$ ]]; }

# shot NAME SCRIPT: the picture one frame after the script's end.
shot() {
    local name=$1 body=$2 size orient wh
    wanted "$name" || return 0
    printf '%s\n%s\n' "$PRELUDE" "$body" > "$WORK/$name.lrs"
    for size in "${SIZES[@]}"; do
        orient=${size% *}; wh=${size#* }
        rm -f "$WORK"/profile.db*
        if ! "$BIN" --size "$wh" --seed "$SEED" --profile "$WORK/profile.db" --script "$WORK/$name.lrs" \
                --screenshot "$OUT/$name-$orient.png" > "$WORK/log" 2>&1; then
            echo "gallery: $name ($orient) failed:" >&2; cat "$WORK/log" >&2; failed=1
        fi
    done
}

# ride NAME FRAMES [SEED]: the autopilot's run after that many frames (60 a
# second), on the course of SEED (default: the gallery's).
ride() {
    local name=$1 frames=$2 seed=${3:-$SEED} size orient wh
    wanted "$name" || return 0
    for size in "${SIZES[@]}"; do
        orient=${size% *}; wh=${size#* }
        rm -f "$WORK"/profile.db*
        # The player's language written first, by a launch that ends at once.
        printf 'profile set lan %s\n' "$LAN" > "$WORK/lan.lrs"
        "$BIN" --headless --frames 1 --profile "$WORK/profile.db" --script "$WORK/lan.lrs" > "$WORK/log" 2>&1 ||
            { echo "gallery: $name ($orient): the language was not set:" >&2; cat "$WORK/log" >&2; failed=1; }
        if ! "$BIN" --bot --scene 1 --size "$wh" --seed "$seed" --profile "$WORK/profile.db" --frames "$frames" \
                --screenshot "$OUT/$name-$orient.png" > "$WORK/log" 2>&1; then
            echo "gallery: $name ($orient) failed:" >&2; cat "$WORK/log" >&2; failed=1
        fi
    done
}

shot home ''
shot home-locked-pass 'tap mainmenu/rh
seconds 1'
shot riders 'tap mainmenu/downer/celect
seconds 1'
shot options 'tap mainmenu/downer/ops
seconds 1'
shot languages 'tap mainmenu/downer/ops
seconds 1
tap options/card/opps/bgon/lan
seconds 1'
shot shop-page 'tap mainmenu/downer/daily
seconds 1'
shot shop-boosters 'tap mainmenu/downer/daily
seconds 1
tap shop/card/downbar/boost
seconds 1'
shot store-dialog 'tap mainmenu/downer/daily
seconds 1
tap shop/card/pack/scroller/group/0/1
seconds 0.5'
# Game time stands still while a video plays: frames, not seconds.
shot video 'seconds 2
tap mainmenu/right/video/head/click
frames 60'
shot daily-gifts 'tap mainmenu/right/gift
seconds 1'
shot daily-days 'tap mainmenu/right/gift
seconds 1
tap dailyreward/card/downbar/days
seconds 1'
shot achievements 'tap mainmenu/right/arch
seconds 1'
shot service-achievements 'tap mainmenu/right/arch
seconds 1
tap anchiements/card/gamecenter
seconds 1'
shot leaderboard 'tap mainmenu/right/lb
until board count >= 1 within 600
seconds 1'
shot topgames 'tap mainmenu/menu
seconds 4
tap classic/mainmenu/ups/lead
seconds 1'
shot classic-launch 'tap mainmenu/menu
seconds 1'
shot classic-menu 'tap mainmenu/menu
seconds 4'
shot scooters 'load 2
seconds 1'
shot shop-scene 'load 3
seconds 1'
shot shop-scene-coins 'load 3
seconds 1
tap shopscene/downs/coins
seconds 1'
shot shop-scene-store 'load 3
seconds 1
tap shopscene/downs/shop
seconds 1'
shot mission-map 'tap mainmenu/downer/mssn
seconds 1'
shot mission-panel 'tap mainmenu/downer/mssn
tap map/items/b0/0/tch
until mission active == 1 within 30
seconds 1'
shot mission-pause 'tap mainmenu/downer/mssn
tap map/items/b0/0/tch
until mission active == 1 within 30
seconds 0.4
tap mission/items/btns/play
seconds 1
tap onfree/ps
seconds 1'
ride run-05s 300
ride run-20s 1200
ride run-60s 3600
# On seed 3 the autopilot climbs onto a train at frame 118 and rides its roof
# until 175, and rides a rocket from frame 8545 to 8929.
ride roof 150 3
ride rocket 8700 3
shot run-start 'load 1
seconds 0.5'
shot crash 'load 1
until var runtype == -9 within 3000
frames 10'
shot continue 'load 1
until continue active == 1 within 3000
seconds 1'
shot pause 'load 1
seconds 2
tap onfree/ps
seconds 1'
shot new-record 'profile set kvtckt 0
load 1
until results active == 1 within 3000
seconds 1'
# The results after the new record's notice (2.5 s) and the count.
shot results 'profile set kvtckt 0
load 1
until results active == 1 within 3000
seconds 7'

echo "gallery: $(ls "$OUT"/*.png | wc -l) pictures in $OUT"
exit $failed

#!/usr/bin/env bash
# The README's pictures: the main menu, a Match3 block game clearing a group while the next
# piece's landing preview shows the group it would clear, and a Match3 brick game, all with the
# colour symbols on. One headless run of the game, driven through the automation protocol with
# its random draws queued, so the same pictures come out every time.
#
# Usage: tools/readme_pictures.sh [OUT_DIR]   (default docs/pictures)
# Environment: BUILD (default build) is the build folder whose game and assets are used; the
# scene files under assets/ are copied there first.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${BUILD:-build}"
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
OUT="${1:-$ROOT/docs/pictures}"
SIZE=540x960  # half a 1080 x 1920 phone: small files, still readable

GAME="$BUILD/tilvora"
[ -x "$GAME" ] || { echo "readme_pictures: no game at $GAME (build it first)" >&2; exit 1; }
cmake --build "$BUILD" --target tilvora_assets >/dev/null
mkdir -p "$OUT"

# A tray piece taken at its slot (FROM_X FROM_Y, where the 10 x 10 tray shows it) and let go
# with its first cell over board cell (X, Y).
drop() {
  printf 'pointer down %s %s\nstep 1\npointer move %s %s\nstep 1\npointer up %s %s\nstep 2\n' "$1" "$2" "$3" "$4" "$3" "$4"
}

script() {
  cat <<EOF
setting AgreeCount 1
setting SymbolsOn 1
setting Block_10_10_Match3_HiScore 4210
load MainMenu
step 60
screenshot $OUT/main_menu.png
flag Global_Block_10_10_Game_Bool true
flag Global_Match3_Bool true
flag Global_Classic_Bool true
draws 0 0 0 8 5 5 2 4 4 4 3 3 3
load Block_10_10
step 60
EOF
  # The deal above: no turns; Bl_Tet_I_3, Bl_Tet_I_2, Bl_Tet_I_2; colours 2 4 4, 4 3, 3 3.
  drop 1.25 -3.6 4 1  # 2 4 4, its middle cell over (4, 1)
  drop 4.25 -3.6 6 1  # 4 3 from (6, 1): the three 4s clear
  # The last piece held over (8, 1) while they go: its two 3s and the 3 left at (7, 1).
  printf 'step 4\npointer down 7.5 -3.6\nstep 1\npointer move 8 1\nstep 2\n'
  printf 'screenshot %s/block_match3.png\npointer up 8 1\nstep 2\n' "$OUT"
  printf 'flag Global_Block_10_10_Game_Bool false\nflag Global_BrickInv_Game_Bool true\nload BrickInv_12_18\n'
  # Pieces moved aside and pushed up until the board has a pile; the last one left rising.
  for move in "left 5" "right 5" "left 3" "right 2" "left 1" "right 4" "left 4" "right 1" "left 2"; do
    set -- $move
    printf 'step 30\n'
    for _ in $(seq "$2"); do printf 'key down %s\nstep 1\nkey up %s\nstep 6\n' "$1" "$1"; done
    printf 'key down up\nstep 50\nkey up up\nstep 60\n'
  done
  printf 'step 40\nkey down right\nstep 1\nkey up right\nstep 20\n'
  printf 'screenshot %s/brick_match3.png\nquit\n' "$OUT"
}

answers="$(mktemp)"
trap 'rm -f "$answers"' EXIT
script | SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy \
  "$GAME" --headless --size "$SIZE" >"$answers"
if grep -q '"error"' "$answers"; then
  echo "readme_pictures: a command failed:" >&2
  grep '"error"' "$answers" >&2
  exit 1
fi
echo "readme_pictures: $(ls "$OUT"/*.png | wc -l) pictures in $OUT"

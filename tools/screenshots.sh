#!/usr/bin/env bash
# Screenshots of every scene and panel at every phone shape we fit, in one run, so that a layout
# change can be looked at the same way each time.
#
# Usage: tools/screenshots.sh [OUT_DIR] [WxH ...]
#   OUT_DIR  where the pictures go (default /tmp/tilvora-shots), one folder per screen size
#   WxH      screen sizes (default: 21:9 to 3:4, below)
# Environment: BUILD (default build) is the build folder whose game and assets are used; the
# scene files under assets/ are copied there first, so freshly generated scenes are what shows.
#
# Each size is one headless run of the game (no window needed: SDL's offscreen driver draws
# the frames; SDL_VIDEODRIVER=x11 with a DISPLAY, Xvfb's say, works as well), driven through the automation protocol: the terms panel on a fresh store, the
# statistics before any game, the main menu, its mode menu, the three block boards, the brick
# board, the game over screen after a block game and after a brick game with a new best, the
# statistics of that game (eight games stored), and the rate menu.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${BUILD:-build}"
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
OUT="${1:-/tmp/tilvora-shots}"
shift || true
SIZES=("$@")
if [ ${#SIZES[@]} -eq 0 ]; then
  # 21:9, 20:9, 19.5:9, 2:1, 16:9, 3:4
  SIZES=(1080x2520 1080x2400 1080x2340 1080x2160 1080x1920 768x1024)
fi

GAME="$BUILD/tilvora"
[ -x "$GAME" ] || { echo "screenshots: no game at $GAME (build it first)" >&2; exit 1; }
cmake --build "$BUILD" --target tilvora_assets >/dev/null

# The four game-type flags at once: exactly the one named is set.
game_type() {
  for flag in Global_BrickInv_Game_Bool Global_Block_8_8_Game_Bool Global_Block_10_10_Game_Bool \
              Global_Block_12_12_Game_Bool; do
    if [ "$flag" = "$1" ]; then echo "flag $flag true"; else echo "flag $flag false"; fi
  done
}

script_for() {
  local dir="$1"
  cat <<EOF
# A fresh store shows the terms panel over the main menu.
step 60
screenshot $dir/MainMenu_terms.png
load Statistics
step 10
screenshot $dir/Statistics_none.png
load Daily
step 10
screenshot $dir/Daily_none.png
setting AgreeCount 1
setting Block_10_10_Match3_HiScore 4210
load MainMenu
step 60
screenshot $dir/MainMenu.png
click b_mode_menu_gr
step 10
screenshot $dir/ModeMenu.png
load MainMenu
step 2
key down escape
step 1
key up escape
step 10
screenshot $dir/MainMenu_quit.png
EOF
  for board in Block_8_8 Block_10_10 Block_12_12; do
    game_type "Global_${board}_Game_Bool"
    printf 'load %s\nstep 60\nscreenshot %s/%s.png\n' "$board" "$dir" "$board"
  done
  printf 'click b_home_gr\nstep 10\nscreenshot %s/Block_12_12_leave.png\n' "$dir"
  game_type Global_BrickInv_Game_Bool
  printf 'load BrickInv_12_18\nstep 60\nscreenshot %s/BrickInv_12_18.png\n' "$dir"
  printf 'click b_home_gr\nstep 10\nscreenshot %s/BrickInv_12_18_leave.png\n' "$dir"
  # A score short of the best after a block game; a new best after a brick game (the trophy).
  game_type Global_Block_10_10_Game_Bool
  printf 'setting Block_10_10_HiScore 4210\nsetting ScoreTmp 1380\nload GameOver\nstep 60\n'
  printf 'screenshot %s/GameOver.png\n' "$dir"
  game_type Global_BrickInv_Game_Bool
  printf 'setting ScoreTmp 12400\nload GameOver\nstep 60\nscreenshot %s/GameOver_new_best.png\n' "$dir"
  # The statistics of the brick game just ended, opened from its game over screen: eight games.
  printf 'setting-string BrickInv_12_18_Stats 1;8;12400;33765;41;1397;2400,2800,3900,4650,12400,1800,1600,4215\n'
  printf 'click b_statistics_gr\nstep 30\nscreenshot %s/Statistics.png\n' "$dir"
  printf 'load RateMenu\nstep 60\nscreenshot %s/RateMenu.png\nquit\n' "$dir"
}

failed=0
for size in "${SIZES[@]}"; do
  dir="$OUT/$size"
  mkdir -p "$dir"
  # The game answers every command in a JSON line; a failed one carries "error".
  if script_for "$dir" | SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy \
       "$GAME" --headless --size "$size" >"$dir/answers.jsonl"; then
    echo "$size: $(ls "$dir"/*.png | wc -l) pictures in $dir"
  else
    echo "$size: failed, see the errors in $dir/answers.jsonl:" >&2
    grep '"error"' "$dir/answers.jsonl" >&2 || true
    failed=1
  fi
done
exit $failed

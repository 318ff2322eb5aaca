#!/usr/bin/env bash
# The game beside the bare SDL2 program (a window that clears, draws N textured quads and
# presents, nothing else), under Xvfb and Mesa's software renderer, in one run: cold start to
# the first frame on screen, peak memory after one frame, the peak memory of a run that draws
# every scene in turn beside one that draws the first, and the CPU a frame takes in every scene
# against the bare program drawing as many quads of the same total area. Runs are paired
# (the game, then the bare program, in turn; the cold starts in a new order each round) and each
# figure is the median of its pairs: STARTS for the cold starts and the memory, which swing most
# with the host, RUNS for the frames.
#
# Then the CPU an untouched window takes on screens that stand still (bench/idle_cpu.sh).
#
# Usage: bench/compare_with_bare_sdl.sh
# Environment:
#   BARE_SDL  the bare program's source (default ../shared/bench/bare_sdl.cpp beside the repo);
#             it is built from where it stands into a temporary folder, never copied in here
#   BUILD     the build folder whose game is measured (default build; `make build` first)
#   RELEASE_BUILD  the player's download (default build-release, made by bench/download_size.sh):
#             when its game is there, its cold start and memory are measured beside the rest
#   STARTS    rounds of cold starts (default 25); RUNS pairs per scene (default 5)
#   FRAMES    frames per scene run (default 120)
#   SIZE      the window (default 540x960, the bare program's own)
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BARE_SDL="${BARE_SDL:-$ROOT/../shared/bench/bare_sdl.cpp}"
BUILD="${BUILD:-build}"
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
STARTS="${STARTS:-25}"
RUNS="${RUNS:-5}"
FRAMES="${FRAMES:-120}"
SIZE="${SIZE:-540x960}"
CLEAR_FRAMES=20  # a line's clear lasts about 16 frames; its effects a little longer
GAME="$BUILD/tilvora"
RELEASE_BUILD="${RELEASE_BUILD:-build-release}"
case "$RELEASE_BUILD" in /*) ;; *) RELEASE_BUILD="$ROOT/$RELEASE_BUILD" ;; esac
RELEASE_GAME="$RELEASE_BUILD/tilvora"

fail() { echo "compare_with_bare_sdl: $*" >&2; exit 1; }
[ -f "$BARE_SDL" ] || fail "no bare program at $BARE_SDL (set BARE_SDL)"
[ -x "$GAME" ] || fail "no game at $GAME (make build first)"

# What the measuring needs: the X server, Mesa's software GL, GNU time for the peak memory, a
# compiler and SDL2 for the bare program.
needed=(xvfb libgl1-mesa-dri libglx-mesa0 time g++ libsdl2-dev python3)
source "$ROOT/scripts/install_missing.sh"
install_missing "${needed[@]}" >/dev/null || exit 1

WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

BARE="$WORK/bare_sdl"
# shellcheck disable=SC2046
g++ -O2 "$BARE_SDL" $(sdl2-config --cflags --libs) -o "$BARE"

source "$ROOT/bench/software_display.sh"
start_software_display 1280x1024x24
make_agreed_store "$GAME"

# ---- the scenes: each a protocol script that brings the game there --------------------------
game_type() {
  for flag in Global_BrickInv_Game_Bool Global_Block_8_8_Game_Bool Global_Block_10_10_Game_Bool \
              Global_Block_12_12_Game_Bool; do
    if [ "$flag" = "$1" ]; then echo "flag $flag true"; else echo "flag $flag false"; fi
  done
}
scene_main_menu() { printf 'setting AgreeCount 1\nload MainMenu\nstep 60\n'; }
scene_terms() { printf 'load MainMenu\nstep 60\n'; }  # a fresh store shows the terms panel
scene_mode_menu() { scene_main_menu; printf 'click b_mode_menu_gr\nstep 30\n'; }
scene_board() { game_type "Global_$1_Game_Bool"; printf 'load %s\nstep 60\n' "$1"; }
scene_block_8_8() { scene_board Block_8_8; }
scene_block_10_10() { scene_board Block_10_10; }
scene_block_12_12() { scene_board Block_12_12; }
scene_brick() { scene_board BrickInv_12_18; }
# Eight one-cell pieces dragged into the bottom row: the frames measured are its clear.
# (Each deal takes nine draws: three one-cell pieces, unturned, in colours 2, 3 and 4.)
scene_mid_clear() {
  game_type Global_Block_8_8_Game_Bool
  printf 'load Block_8_8\ndraws'; for _ in 1 2 3; do printf ' 0 0 0 6 6 6 2 3 4'; done
  printf '\nstep 60\n'
  local slots=(0.9 3.5 6.1)
  for x in 0 1 2 3 4 5 6 7; do
    printf 'step 5\npointer down %s -2.98\nstep\npointer move %s -3.5\nstep\npointer up %s -3.5\nstep\n' \
      "${slots[$((x % 3))]}" "$x" "$x"
  done
}
scene_game_over() {
  game_type Global_Block_10_10_Game_Bool
  printf 'setting Block_10_10_HiScore 4210\nsetting ScoreTmp 1380\nload GameOver\nstep 60\n'
}
SCENES=(main_menu terms mode_menu block_8_8 block_10_10 block_12_12 mid_clear brick game_over)
declare -A TITLE=([main_menu]="main menu" [terms]="terms panel over the main menu"
  [mode_menu]="mode menu" [block_8_8]="block board 8x8, idle" [block_10_10]="block board 10x10, idle"
  [block_12_12]="block board 12x12, idle" [mid_clear]="block board 8x8, mid-clear"
  [brick]="brick board 12x18" [game_over]="game over")

field() { sed -n "s/\(^\|.* \)$1=\([^ ]*\).*/\2/p" | head -n1; }

# The side of the bare program's squares that covers as many pixels on screen as the game's
# quads do, over as many frames: it lays square i at x = (37 i + frame) mod width,
# y = 53 i mod height, so those near the right and bottom edges are partly off the screen and
# draw less than a whole square (about a tenth of the area at the game's sizes).
# Usage: bare_side QUADS PIXELS FRAMES
bare_side() {
  python3 - "$1" "$2" "$3" "$SIZE" <<'PY'
import math, sys
quads, pixels, frames = int(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3])
width, height = map(int, sys.argv[4].split("x"))
def on_screen(side):
    total = 0
    for frame in range(frames):
        for i in range(quads):
            x, y = (i * 37 + frame) % width, (i * 53) % height
            total += min(side, width - x) * min(side, height - y)
    return total / frames
side = max(1, round(math.sqrt(pixels / quads)))
while on_screen(side) < pixels and side < max(width, height):
    side += 1
if side > 1 and abs(on_screen(side - 1) - pixels) < abs(on_screen(side) - pixels):
    side -= 1
print(side)
PY
}

# ---- the paired runs -------------------------------------------------------------------------
RESULTS="$WORK/results"
: >"$RESULTS"
now_ns() { date +%s%N; }
# The floor's own start draws no quad, so Mesa compiles no texturing at all; the bare program
# also starts drawing the quads of the main menu's first frame, for the time and memory a
# first textured frame costs.
scene_main_menu >"$WORK/script"
first=$("$GAME" --headless --size "$SIZE" --script "$WORK/script" --bench 1 2>/dev/null | grep '^scene=') \
  || fail "the game could not draw the main menu's first frame"
first_quads=$(python3 -c "print(max(1, round($(field quads <<<"$first"))))")
first_side=$(bare_side "$first_quads" "$(field covered_px <<<"$first")" 1)

# Cold start: the whole process, from exec to its first frame presented and back.
start() {
  local who=$1
  shift
  local t0 t1
  t0=$(now_ns)
  /usr/bin/time -f %M -o "$WORK/rss" "$@" >/dev/null 2>&1
  t1=$(now_ns)
  echo "start $who $(( (t1 - t0) / 1000 )) $(cat "$WORK/rss")" >>"$RESULTS"
}

for _ in $(seq "$STARTS"); do
  # The starts in a new order each round: a process started while the one before is still
  # being cleared away starts slower, and a fixed order would always slow the same one.
  starts=(game bare drawn)
  if [ -x "$RELEASE_GAME" ]; then starts+=(release); fi
  for who in $(printf '%s\n' "${starts[@]}" | shuf); do
    case $who in
      game) start game "$GAME" --size "$SIZE" --settings "$AGREED" --frames 1 ;;
      release) start release "$RELEASE_GAME" --size "$SIZE" --settings "$AGREED" --frames 1 ;;
      bare) start bare "$BARE" 1 0 40 "$SIZE" ;;
      drawn) start drawn "$BARE" 1 "$first_quads" "$first_side" "$SIZE" ;;
    esac
  done
done

# Every scene drawn in turn (a screenshot draws the scene as it stands, from its copies), beside
# the main menu alone: what visiting them leaves held on top of the first screen's memory.
tour() {
  local out=$1
  shift
  for scene in "$@"; do "scene_$scene"; printf 'screenshot %s/tour.png\n' "$WORK"; done >"$WORK/tour"
  /usr/bin/time -f %M -o "$WORK/rss" "$GAME" --headless --size "$SIZE" --script "$WORK/tour" >/dev/null 2>&1 \
    || fail "the game could not draw every scene in turn"
  echo "$out $(cat "$WORK/rss")" >>"$RESULTS"
}
for _ in $(seq "$RUNS"); do
  tour first main_menu
  tour tour "${SCENES[@]}"
done

for run in $(seq "$RUNS"); do
  for scene in "${SCENES[@]}"; do
    frames=$FRAMES
    [ "$scene" = mid_clear ] && frames=$CLEAR_FRAMES
    "scene_$scene" >"$WORK/script"
    line=$("$GAME" --headless --size "$SIZE" --script "$WORK/script" --bench "$frames" 2>/dev/null | grep '^scene=' ) \
      || fail "the game could not run the $scene scene"
    quads=$(field quads <<<"$line")
    pixels=$(field covered_px <<<"$line")
    echo "scene $scene game $(field cpu_ms_per_frame <<<"$line") $quads $pixels" >>"$RESULTS"
    # As many quads as the game's, squares covering as many pixels on screen: the same total area.
    n=$(python3 -c "print(max(1, round($quads)))")
    side=$(bare_side "$n" "$pixels" "$frames")
    bare=$("$BARE" "$frames" "$n" "$side" "$SIZE")
    echo "scene $scene bare $(field cpu_ms_per_frame <<<"$bare")" >>"$RESULTS"
    if [ "$scene" = main_menu ] && [ "$run" = 1 ]; then echo "bare renderer: $(field renderer <<<"$bare")"; fi
  done
done

# ---- the table ---------------------------------------------------------------------------------
TITLES="$(for s in "${SCENES[@]}"; do echo "$s=${TITLE[$s]}"; done)"
python3 - "$RESULTS" "$STARTS" "$RUNS" "$SIZE" "$TITLES" <<'PY'
import statistics, sys
path, starts, runs, size, titles = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]
title = dict(line.split("=", 1) for line in titles.splitlines())
start = {"game": ([], []), "bare": ([], []), "release": ([], []), "drawn": ([], [])}
scenes = {}
tours = {"first": [], "tour": []}
for words in (line.split() for line in open(path)):
    if words[0] in tours:
        tours[words[0]].append(int(words[1]) / 1024)
    elif words[0] == "start":
        start[words[1]][0].append(int(words[2]) / 1000)
        start[words[1]][1].append(int(words[3]) / 1024)
    else:
        entry = scenes.setdefault(words[1], {"game": [], "bare": [], "quads": 0, "pixels": 0})
        entry[words[2]].append(float(words[3]))
        if words[2] == "game":
            entry["quads"], entry["pixels"] = float(words[4]), float(words[5])
med = statistics.median
def row(what, game, bare, goal, ok):
    print(f"{what:<54} {game:>8} {bare:>8} {goal:>10}  {'ok' if ok else 'OVER'}")
print(f"Medians of {starts} rounds of cold starts and {runs} paired runs a scene, {size}, Xvfb + Mesa software GL")
print(f"{'':<54} {'game':>8} {'bare':>8} {'goal':>10}")
release = start["release"][0]
g, b, d = med(start["game"][0]), med(start["bare"][0]), med(start["drawn"][0])
row("cold start to first frame (wall ms)", f"{g:.1f}", f"{b:.1f}", f"<= {1.05 * b:.1f}", g <= 1.05 * b)
if release:
    r = med(release)
    row("  the same, the player's download (release build)", f"{r:.1f}", f"{b:.1f}", f"<= {1.05 * b:.1f}", r <= 1.05 * b)
row("  the same, bare drawing the first frame's quads", f"{g:.1f}", f"{d:.1f}", f"<= {1.05 * d:.1f}", g <= 1.05 * d)
if release:
    row("  the same, the player's download", f"{r:.1f}", f"{d:.1f}", f"<= {1.05 * d:.1f}", r <= 1.05 * d)
g, b, d = med(start["game"][1]), med(start["bare"][1]), med(start["drawn"][1])
row("peak memory after one frame (MiB)", f"{g:.1f}", f"{b:.1f}", f"<= {b + 3:.1f}", g <= b + 3)
if release:
    r = med(start["release"][1])
    row("  the same, the player's download (release build)", f"{r:.1f}", f"{b:.1f}", f"<= {b + 3:.1f}", r <= b + 3)
row("  the same, bare drawing the first frame's quads", f"{g:.1f}", f"{d:.1f}", f"<= {d + 3:.1f}", g <= d + 3)
if release:
    row("  the same, the player's download", f"{r:.1f}", f"{d:.1f}", f"<= {d + 3:.1f}", r <= d + 3)
t, f = med(tours["tour"]), med(tours["first"])
row("peak memory drawing every scene (MiB); beside: the first", f"{t:.1f}", f"{f:.1f}", f"<= {f + 4:.1f}", t <= f + 4)
print("CPU per frame (ms); bare: as many quads, same area")
for name, e in scenes.items():
    g, b = med(e["game"]), med(e["bare"])
    what = f"  {title[name]} ({e['quads']:.0f} q, {e['pixels'] / 1e6:.2f} Mpx)"
    row(what, f"{g:.2f}", f"{b:.2f}", f"<= {b:.2f}", g <= b)
PY

# The window left alone: what a screen standing still costs (an Xvfb of its own, large enough
# for the tall windows).
echo
env -u DISPLAY BUILD="$BUILD" bash "$ROOT/bench/idle_cpu.sh"

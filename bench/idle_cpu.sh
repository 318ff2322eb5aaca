#!/usr/bin/env bash
# The CPU an untouched window takes while nothing on its screen changes, under Xvfb and Mesa's
# software renderer: the main menu, a block board waiting for its first piece and a paused
# Ascendo game, each left alone for SECONDS, at 1080x1920 and 540x960, beside the goal of 1 % of
# a core. With BEFORE set (another build folder, say of the commit before a change) each figure
# is measured for both, paired and interleaved, and shown side by side; each figure is the
# median of ROUNDS.
#
# Usage: bench/idle_cpu.sh   (compare_with_bare_sdl.sh runs it)
# Environment:
#   BUILD    the build folder whose game is measured (default build)
#   BEFORE   a second build folder measured beside it (default none)
#   IDLE_SECONDS  how long each window is measured (default 20); ROUNDS (default 3)
#   SIZES    the windows (default "1080x1920 540x960")
#   DISPLAY  an X display to use; without one, an Xvfb of its own
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
absolute() { case "$1" in /*) echo "$1" ;; *) echo "$ROOT/$1" ;; esac; }
BUILD="$(absolute "${BUILD:-build}")"
BEFORE="${BEFORE:+$(absolute "$BEFORE")}"
SECONDS_MEASURED="${IDLE_SECONDS:-20}"
ROUNDS="${ROUNDS:-3}"
SIZES="${SIZES:-1080x1920 540x960}"
SETTLE=3          # seconds for a scene to come up and its first animations to end
GOAL_PERCENT=1

fail() { echo "idle_cpu: $*" >&2; exit 1; }
[ -x "$BUILD/tilvora" ] || fail "no game at $BUILD/tilvora (make build first)"
[ -z "$BEFORE" ] || [ -x "$BEFORE/tilvora" ] || fail "no game at $BEFORE/tilvora"
needed=(xvfb libgl1-mesa-dri libglx-mesa0 xdotool python3)
source "$ROOT/scripts/install_missing.sh"
install_missing "${needed[@]}" >/dev/null || exit 1

WORK="$(mktemp -d)"
XVFB_PID=""
GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

source "$ROOT/bench/software_display.sh"
[ -n "${DISPLAY:-}" ] || start_software_display 1200x2000x24
make_agreed_store "$BUILD/tilvora"

# CPU seconds (user + system) the process has taken so far.
cpu_seconds() {
  awk -v tick="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); print ($12 + $13) / tick }' "/proc/$1/stat"
}

# Usage: measure GAME SCENE SIZE -> percent of a core
measure() {
  local game=$1 scene=$2 size=$3 first="MainMenu"
  cp "$AGREED" "$WORK/run.db"
  case $scene in
    block) first=Block_8_8 ;;
    brick) first=BrickInv_12_18 ;;
  esac
  "$game" --settings "$WORK/run.db" --size "$size" --scene "$first" >/dev/null 2>&1 &
  GAME_PID=$!
  sleep "$SETTLE"
  if [ "$scene" = brick ]; then
    # The pause button, at the top right of the screen (the brick layout's, at any size).
    local width=${size%x*} height=${size#*x} window
    window=$(xdotool search --sync --pid "$GAME_PID" | head -n1)
    xdotool mousemove --window "$window" $((width * 475 / 540)) $((height * 60 / 960)) click 1
    xdotool mousemove 0 0  # the pointer leaves the window, as a player's would
    sleep 1
  fi
  local before after
  before=$(cpu_seconds "$GAME_PID")
  sleep "$SECONDS_MEASURED"
  after=$(cpu_seconds "$GAME_PID")
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  python3 -c "print(f'{100 * ($after - $before) / $SECONDS_MEASURED:.2f}')"
}

RESULTS="$WORK/results"
: >"$RESULTS"
games=(after)
[ -n "$BEFORE" ] && games=(before after)
for _ in $(seq "$ROUNDS"); do
  for size in $SIZES; do
    for scene in menu block brick; do
      for who in $(printf '%s\n' "${games[@]}" | shuf); do
        game="$BUILD/tilvora"
        [ "$who" = before ] && game="$BEFORE/tilvora"
        echo "$size $scene $who $(measure "$game" "$scene" "$size")" >>"$RESULTS"
      done
    done
  done
done

python3 - "$RESULTS" "$ROUNDS" "$SECONDS_MEASURED" "$GOAL_PERCENT" "${BEFORE:+yes}" <<'PY'
import statistics, sys
path, rounds, seconds, goal, paired = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4]), sys.argv[5] == "yes"
figures = {}
for size, scene, who, percent in (line.split() for line in open(path)):
    figures.setdefault((size, scene), {}).setdefault(who, []).append(float(percent))
title = {"menu": "main menu", "block": "block board 8x8, waiting", "brick": "Ascendo, paused"}
print(f"Idle window, CPU (% of a core) over {seconds} s untouched, median of {rounds}, Xvfb + Mesa software GL")
print(f"{'':<40} {'before' if paired else '':>8} {'game':>8} {'goal':>8}")
missed = False
for (size, scene), runs in figures.items():
    after = statistics.median(runs["after"])
    before = f"{statistics.median(runs['before']):.2f}" if paired else ""
    ok = after <= goal
    missed |= not ok
    print(f"  {title[scene] + ', ' + size:<38} {before:>8} {after:>8.2f} {'<= ' + str(goal):>8}  {'ok' if ok else 'OVER'}")
sys.exit(1 if missed else 0)
PY

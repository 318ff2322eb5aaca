#!/usr/bin/env bash
# The web build's figures beside their goals: the download (each of the game's files gzipped -9
# on its own: the script, the code, the first scene's package and the rest's with its script;
# and their sum, goal <= 450 KB), the time from navigation to the first
# drawn frame (median of five loads), and the time inside one frame on the main menu and in an
# 8 x 8 game (goal: within a 60 Hz frame, 16.7 ms; a frame that draws nothing new takes far less),
# how busy the page's main thread is while the main menu and a paused Ascendo game are left alone
# (goal <= 5 %), in headless Chromium on software WebGL at one device pixel a CSS pixel; then the first drawn frame of a first visit over a slow 3G link (2 s
# before each answer, 50 KB/s), the site (WEB_BUILD/site) served as `make serve-web` serves it,
# compressed (with each file the page fetched before that frame: when it was asked for, when its
# answer started and when it was in), beside the same served uncompressed. Not part of `make bench` (it needs the web
# build and Chromium):
#
#   make web && bash bench/web_figures.sh        (WEB_BUILD: the web build folder, default build-web)
#
# Exits 1 when a figure misses its goal.
set -euo pipefail
cd "$(dirname "$0")/.."
WEB_BUILD="${WEB_BUILD:-build-web}"
DOWNLOAD_GOAL_KB=450
FRAME_GOAL_MS=16.7
IDLE_BUSY_GOAL_PERCENT=5

for file in tilvora.wasm tilvora.js tilvora.data tilvora_rest.js tilvora_rest.data site/index.html; do
  [ -f "$WEB_BUILD/$file" ] || { echo "web_figures: $WEB_BUILD/$file is missing (make web)" >&2; exit 1; }
done
[ -d tests/web/node_modules/playwright-core ] || npm ci --prefix tests/web --no-audit --no-fund >/dev/null

status=0
kb() { awk -v b="$1" 'BEGIN { printf "%7.1f KB", b / 1000 }'; }
total=0
for file in tilvora.wasm tilvora.js tilvora.data tilvora_rest.js tilvora_rest.data; do
  bytes=$(gzip -9nc "$WEB_BUILD/$file" | wc -c)
  total=$((total + bytes))
  printf '%-28s %s\n' "download $file" "$(kb "$bytes")"
done
verdict=within
[ "$total" -le $((DOWNLOAD_GOAL_KB * 1000)) ] || { verdict=OVER; status=1; }
printf '%-28s %s   goal <= %s KB: %s\n' "download (gzip -9, sum)" "$(kb "$total")" "$DOWNLOAD_GOAL_KB" "$verdict"

figures="$(node tests/web/web_figures.mjs "$WEB_BUILD")"
python3 - "$figures" "$FRAME_GOAL_MS" "$IDLE_BUSY_GOAL_PERCENT" <<'PY' || status=1
import json, sys
f = json.loads(sys.argv[1]); goal = float(sys.argv[2]); busy_goal = float(sys.argv[3]); missed = False
loads = ", ".join(f"{ms:.0f}" for ms in f["firstFrameMs"])
print(f"{'first drawn frame (median)':<28} {f['firstFrameMedianMs']:7.0f} ms   (five loads: {loads} ms)")
for what, key in (("frame, main menu", "menuFrameMs"), ("frame, 8 x 8 game", "blockFrameMs")):
    ok = f[key] <= goal; missed |= not ok
    print(f"{what:<28} {f[key]:7.2f} ms   goal <= {goal} ms: {'within' if ok else 'OVER'}")
for what, key in (("busy, idle main menu", "idleMenuBusyPercent"), ("busy, paused Ascendo", "pausedBrickBusyPercent")):
    ok = f[key] <= busy_goal; missed |= not ok
    print(f"{what:<28} {f[key]:7.1f} %    goal <= {busy_goal:g} % of the main thread: {'within' if ok else 'OVER'}")
for how in ("compressed", "uncompressed"):
    load = f["slowLink"][how]
    print(f"{'first frame, 3G, ' + how:<28} {load['firstFrameMs']:7.0f} ms   (first visit; the wasm came as {load['encoding']})")
    for file in load["files"] if how == "compressed" else ():
        print(f"  {file['name']:<26} asked {file['askedMs']:6.0f} ms, answer {file['answerMs']:6.0f} ms, in {file['doneMs']:6.0f} ms")
sys.exit(1 if missed else 0)
PY
exit $status

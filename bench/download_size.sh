#!/usr/bin/env bash
# The size of what a player downloads: the release binary, stripped, and the assets beside it,
# gzipped together, against the goal; then each part gzipped on its own.
#
# Usage: bench/download_size.sh
# Environment: BUILD (default build-release) is the folder of the release build, configured and
# built here: optimised for size (-Os, assertions off: the game's own code is a few per cent of a
# frame, the renderer the rest, and -O2 made it a third larger for no speed one could measure;
# only the decoders of pictures, sounds and the font keep -O2, see CMakeLists.txt) and again
# across files at link time, without the headless mode (its protocol is for tests and tools).
# Exits 1 when the download is over the goal.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${BUILD:-build-release}"
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
GOAL_KB=400

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON \
  -DTILVORA_HEADLESS=OFF -DTILVORA_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target tilvora >"$BUILD/download_size_build.log" 2>&1 ||
  { cat "$BUILD/download_size_build.log" >&2; exit 2; }

STAGE="$(mktemp -d)"
trap 'rm -rf "$STAGE"' EXIT
cp "$BUILD/tilvora" "$STAGE/tilvora"
strip --strip-all "$STAGE/tilvora"
cp -r "$BUILD/assets" "$STAGE/assets"
# The game reads the font baked from the .ttf, not the .ttf (the browser build leaves it out too).
rm "$STAGE/assets/fonts/game.ttf"

# Bytes of the named files and folders under the stage as one gzipped tar (the same bytes for
# the same files: names sorted, no dates or owners).
gzipped() {
  tar -C "$STAGE" --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner -cf - "$@" | gzip -9n | wc -c
}
kb() { awk -v b="$1" 'BEGIN { printf "%6.1f KB", b / 1000 }'; }

line() { printf '%-10s %s%s\n' "$1" "$(kb "$2")" "${3:-}"; }

total=$(gzipped tilvora assets)
verdict="within"
[ "$total" -le $((GOAL_KB * 1000)) ] || verdict="OVER"
line download "$total" "   goal <= $GOAL_KB KB: $verdict"
line "  binary" "$(gzipped tilvora)" "   ($(kb "$(stat -c %s "$STAGE/tilvora")") stripped, before gzip)"
line "  font" "$(gzipped assets/fonts)"
line "  sounds" "$(gzipped assets/sounds)"
line "  pictures" "$(gzipped assets/sprites)"
line "  scenes" "$(gzipped assets/scenes assets/prefab)" "   (scenes and templates)"
[ "$verdict" = "within" ]

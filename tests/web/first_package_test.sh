#!/usr/bin/env bash
# The first package holds every file the main menu reads but its sounds, which come with the
# rest: the main menu's script answers the same on the first package's files and the sounds as
# on all the assets, and the first package holds no sound.
#
#   first_package_test.sh NODE_GAME PACKAGES ASSETS
set -euo pipefail
node_game="$1" first="$2/first" assets="$3"
script="$(dirname "$0")/scripts/main_menu.txt"
play() { node --no-experimental-fetch "$node_game" --headless --assets "$1" --script "$script" </dev/null; }
if [ -e "$first/sounds" ]; then
  echo "first_package_test: the first package holds sounds, which the first frame does not wait for" >&2
  exit 1
fi
with_sounds="$(mktemp -d)"
trap 'rm -rf "$with_sounds"' EXIT
cp -r "$first/." "$with_sounds"
cp -r "$assets/sounds" "$with_sounds/sounds"
if ! diff <(play "$assets") <(play "$with_sounds") >/dev/null; then
  echo "first_package_test: the main menu answers differently on the first package's files and the sounds alone" >&2
  play "$with_sounds" | tail -3 >&2
  exit 1
fi

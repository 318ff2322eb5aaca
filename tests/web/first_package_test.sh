#!/usr/bin/env bash
# The first package holds every file the main menu reads: the main menu's script answers the
# same on the first package's files alone as on all the assets.
#
#   first_package_test.sh NODE_GAME PACKAGES ASSETS
set -euo pipefail
node_game="$1" first="$2/first" assets="$3"
script="$(dirname "$0")/scripts/main_menu.txt"
play() { node --no-experimental-fetch "$node_game" --headless --assets "$1" --script "$script" </dev/null; }
if ! diff <(play "$assets") <(play "$first") >/dev/null; then
  echo "first_package_test: the main menu answers differently on the first package's files alone" >&2
  play "$first" | tail -3 >&2
  exit 1
fi

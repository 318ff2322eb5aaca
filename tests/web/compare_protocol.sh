#!/usr/bin/env bash
# The web build's headless game under Node.js against the desktop's headless game: every script
# under tests/web/scripts/ runs through both, and their answers and exit statuses must be the
# same, byte for byte. The scripts leave out `screenshot` (the Node.js build draws nothing).
#
# BUILD: the desktop build folder (default build); WEB_BUILD: the web build folder (default
# build-web). Run from anywhere; the scripts and the assets are read from the repository.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD="${BUILD:-build}"
WEB_BUILD="${WEB_BUILD:-build-web}"
native="$BUILD/tilvora"
node_game="$WEB_BUILD/tilvora_node.js"
for needed in "$native" "$node_game"; do
  if [ ! -f "$needed" ]; then
    echo "compare_protocol: $needed is missing (make build; make web)" >&2
    exit 1
  fi
done

out="$WEB_BUILD/protocol-compare"
rm -rf "$out"
mkdir -p "$out"
failed=0
for script in tests/web/scripts/*.txt; do
  name="$(basename "$script" .txt)"
  # The web build's copy of the assets for both (it holds the baked font the Node.js game
  # reads beside the .ttf the desktop's reads), so that answers naming an asset's path agree.
  native_status=0
  "$native" --headless --assets "$WEB_BUILD/assets" --script "$script" >"$out/$name.native" 2>"$out/$name.native.err" \
    || native_status=$?
  node_status=0
  node --no-experimental-fetch "$node_game" --headless --assets "$WEB_BUILD/assets" --script "$script" \
    >"$out/$name.node" 2>"$out/$name.node.err" </dev/null || node_status=$?
  lines="$(wc -l <"$out/$name.native")"
  if [ "$lines" -eq 0 ]; then
    echo "compare_protocol: $name: the desktop game gave no answers (see $out/$name.native.err)" >&2
    failed=1
  elif [ "$native_status" -ne "$node_status" ]; then
    echo "compare_protocol: $name: exit status $native_status on the desktop, $node_status under Node.js" \
         "(see $out/$name.node.err)" >&2
    failed=1
  elif cmp -s "$out/$name.native" "$out/$name.node"; then
    echo "compare_protocol: $name: $lines answers, the same (exit status $native_status)"
  else
    echo "compare_protocol: $name: the answers differ (desktop <, Node.js >):" >&2
    diff <(tr ',' '\n' <"$out/$name.native") <(tr ',' '\n' <"$out/$name.node") | head -40 >&2 || true
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "compare_protocol: FAILED: the Node.js build answers differently from the desktop (files in $out)" >&2
  exit 1
fi
echo "compare_protocol: every script answers the same on the desktop and under Node.js"

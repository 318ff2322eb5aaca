#!/usr/bin/env bash
# Installs what the browser build needs beyond scripts/setup.sh, when it is missing: Debian's
# emscripten (its own libraries only; it downloads nothing).
# Non-interactive and idempotent: as root it installs; otherwise it prints the apt-get line to
# run and stops.
set -euo pipefail

packages=()
[ -x /usr/bin/emcc ] || packages+=(emscripten)

[ ${#packages[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "tilvora: missing packages for the web build; run:" >&2
  echo "  sudo apt-get install -y ${packages[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${packages[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Non-interactive and idempotent: as root it installs; otherwise it prints the
# apt-get line to run and stops.
set -euo pipefail

packages=(
  cmake ninja-build lld g++ make pkg-config
  libsdl2-dev libstb-dev libsqlite3-dev nlohmann-json3-dev libfreetype-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3
  # `make assets` cuts the game's font from DejaVu Sans Bold with fontTools.
  fonts-dejavu-core python3-fonttools
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "tilvora: missing packages; run:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"

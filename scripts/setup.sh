#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Non-interactive and idempotent: as root it installs; otherwise it prints the
# apt-get line to run and stops.
set -euo pipefail

packages=(
  cmake ninja-build lld g++ make pkg-config
  libsdl2-dev libstb-dev libsqlite3-dev nlohmann-json3-dev libfreetype-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # `make assets` encodes the synthesised sounds as Ogg Vorbis (the game decodes them with stb).
  libvorbis-dev
  xvfb xauth python3
  # `make assets` cuts the game's font from DejaVu Sans Bold with fontTools.
  fonts-dejavu-core python3-fonttools
  # `make assets` packs the generated pictures tighter with zopflipng (the same pixels).
  zopfli
)

source "$(dirname "$0")/install_missing.sh"
install_missing "${packages[@]}"

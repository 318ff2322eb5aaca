#!/usr/bin/env bash
# Installs what the fuzz build needs beyond the game's own build: Debian's clang and its
# runtime libraries (libFuzzer, the sanitizers), when they are missing.
set -euo pipefail
source "$(dirname "$0")/install_missing.sh"
install_missing clang-14 libclang-rt-14-dev

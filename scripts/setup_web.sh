#!/usr/bin/env bash
# Installs what the browser build needs beyond scripts/setup.sh, when it is missing: Debian's
# emscripten (its own libraries only; it downloads nothing).
# With --browser-test (make test-web) also what the browser test needs: Debian's Chromium and
# npm, then playwright-core as tests/web/package-lock.json pins it (npm ci, again whenever the
# pin is newer than what is installed).
# Non-interactive and idempotent: as root it installs; otherwise it prints the apt-get line to
# run and stops.
set -euo pipefail
cd "$(dirname "$0")/.."

browser_test=false
[ "${1:-}" = "--browser-test" ] && browser_test=true

source scripts/install_missing.sh
packages=(emscripten)
if $browser_test; then
  packages+=(chromium)
  # This machine's Node.js may come with its own npm, which Debian's npm would conflict with.
  command -v npm >/dev/null || packages+=(npm)
fi
install_missing "${packages[@]}"

if $browser_test && [ ! tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ]; then
  npm ci --prefix tests/web --no-audit --no-fund </dev/null ||
    { echo "tilvora: npm ci in tests/web failed (the browser test needs playwright-core)" >&2; exit 1; }
fi

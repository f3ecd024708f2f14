#!/usr/bin/env bash
# Installs what is missing, builds the game alone (the tests, benchmarks and
# fuzzers wait for scripts/test.sh) and starts it; arguments go to the game
# (a picture or a saved game to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh pikora
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "pikora: no display found (set DISPLAY or WAYLAND_DISPLAY to play)" >&2
  exit 1
fi
exec "${PIKORA_BUILD_DIR:-build}/src/app/pikora" "$@"

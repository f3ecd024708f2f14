#!/usr/bin/env bash
# Configures and builds Pikora into build/ (or $PIKORA_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PIKORA_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

#!/usr/bin/env bash
# Configures and builds Pikora into build/ (or $PIKORA_BUILD_DIR): every
# target, or only those named (scripts/build.sh pikora builds the game
# alone). $PIKORA_JOBS caps the parallel jobs (default: every core);
# $PIKORA_CMAKE_ARGS adds configure options (e.g. -DPIKORA_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PIKORA_BUILD_DIR:-build}
jobs=${PIKORA_JOBS:-$(nproc)}
# shellcheck disable=SC2086 # the options are words
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${PIKORA_CMAKE_ARGS:-} >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j "$jobs" "${targets[@]}"

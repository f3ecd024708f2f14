#!/usr/bin/env bash
# Installs what is missing, builds Pikora and runs every test headless,
# the install and Debian package checks and the checks under a virtual X
# server (ctest label xvfb) included. $PIKORA_JOBS caps the parallel jobs
# of the build and the run (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
scripts/build.sh
cd "${PIKORA_BUILD_DIR:-build}"
ctest --output-on-failure -j "${PIKORA_JOBS:-$(nproc)}"

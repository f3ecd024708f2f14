#!/usr/bin/env bash
# Installs what is missing, builds Pikora and runs every test headless,
# the install and Debian package checks included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
scripts/build.sh
cd "${PIKORA_BUILD_DIR:-build}"
ctest --output-on-failure -j "$(nproc)"

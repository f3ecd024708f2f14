#!/usr/bin/env bash
# Installs what is missing, builds Pikora and makes its Debian package,
# build/pikora_<version>_<arch>.deb (install it with sudo apt install ./that.deb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh dpkg-dev
scripts/build.sh
build=${PIKORA_BUILD_DIR:-build}
(cd "$build" && cpack -G DEB)
ls "$build"/pikora_*.deb

#!/usr/bin/env bash
# Installs what is missing, builds Pikora and makes its Debian package,
# build/pikora_<version>_<arch>.deb (install it with sudo apt install ./that.deb),
# which lintian then checks: any error or warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh dpkg-dev lintian
scripts/build.sh
build=${PIKORA_BUILD_DIR:-build}
(cd "$build" && cpack -G DEB)
deb=$(ls -t "$build"/pikora_*.deb | head -n 1)
lintian --fail-on error,warning "$deb"
echo "$deb"

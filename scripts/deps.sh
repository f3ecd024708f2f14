#!/usr/bin/env bash
# Installs the Debian 12 packages Pikora needs to build and run, but only
# those that are missing. --tests adds what the test suite's packaging
# checks run (the desktop's validators, the readers of the MIME database
# that gio, xdg-mime and File::MimeInfo are, dpkg's tools, lintian, man)
# and what its checks of the game under a virtual X server and a window
# manager run (scripts/checks/). Extra package names may be passed as
# arguments.
set -euo pipefail
packages=(cmake make g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools libjpeg62-turbo-dev libsdl2-dev
  fonts-liberation libqt6svg6
  qt6-image-formats-plugins)
if [ "${1:-}" = "--tests" ]; then
  shift
  packages+=(desktop-file-utils appstream libxml2-utils shared-mime-info libglib2.0-bin xdg-utils
    libfile-mimeinfo-perl dpkg-dev lintian man-db qt6-translations-l10n
    xvfb openbox x11-utils xdotool imagemagick strace procps)
fi
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"

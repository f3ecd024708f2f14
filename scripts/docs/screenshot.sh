#!/usr/bin/env bash
# Starts Pikora under a virtual X server, as a first start shows it, and
# saves a picture of the whole screen to docs/screenshot.png.
set -euo pipefail
source "$(dirname "$0")/../checks/xvfb_session.sh"
pikora_build
pikora_xvfb_start 1280x800
trap 'kill "${game:-}" 2>/dev/null || true; pikora_xvfb_stop' EXIT
pikora_launch
sleep 1  # let the first paint settle
pikora_shot screenshot.png 0

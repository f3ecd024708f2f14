#!/usr/bin/env bash
# The frame under openbox after the window manager takes its maximised
# state away (as a shortcut or a tiling rule would): it keeps a normal
# geometry inside the screen, title bar included. Saves
# docs/unmaximized-openbox.png.
set -euo pipefail
source "$(dirname "$0")/../checks/xvfb_session.sh"
pikora_build
pikora_need wmctrl
pikora_xvfb_start 1280x800
pikora_wm_start
trap 'kill "${game:-}" 2>/dev/null || true; pikora_xvfb_stop' EXIT
pikora_launch
sleep 1
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
sleep 1
echo "frame after un-maximising: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
pikora_shot unmaximized-openbox.png 0

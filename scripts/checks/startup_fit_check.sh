#!/usr/bin/env bash
# Checks under Xvfb with a window manager (openbox) that a restored 4 x 4
# picture game shows its whole bottom row: the picture's last rows are a
# yellow band, which must be on the screen once the game has started. The
# picture is sized so that its fit is tight at the maximized size the frame
# is given before the window manager takes its title bar. Saves the screen
# as startup-fit.png in $PIKORA_SHOTS (docs/ by default).
# Usage: scripts/checks/startup_fit_check.sh [EXECUTABLE] (the game as built
# here by default).
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"
if [ -n "${1:-}" ]; then
  pikora_need xvfb xdotool imagemagick
  exe=$1
else
  pikora_build
  exe=${PIKORA_GAME:-$build/src/app/pikora}
fi
pikora_xvfb_start 1280x800
trap 'kill "${game:-}" 2>/dev/null || true; pikora_xvfb_stop' EXIT
cp "$exe" "$PIKORA_EXE"
pikora_wm_start

height=${PIKORA_FIT_HEIGHT:-1010}
picture=$PIKORA_RUN_DIR/tall.bmp
convert -size "1000x$((height - 8))" gradient:'#3070c0'-'#204020' -size 1000x8 xc:'#ffff00' -append \
  -type TrueColor "BMP3:$picture"
printf '[PIKORA]\nTYPE=3\nGAME=1\nFILE=%s\nPIECESX=4\nPIECESY=4\nFIRST=1\n' "$picture" >"$PIKORA_RUN_DIR/pikora.ini"

pikora_launch
sleep 2  # the picture, the window manager's placing and the refit
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "frame client area: ${WIDTH}x${HEIGHT} at ${X},${Y} on a 1280x800 screen"
shot=$PIKORA_RUN_DIR/shot.png
import -window root "$shot"
mkdir -p "$PIKORA_SHOTS"
cp "$shot" "$PIKORA_SHOTS/startup-fit.png"
yellow=$(convert "$shot" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' -format '%[fx:round(mean*w*h)]' info:)
rows=$(convert "$shot" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' -trim -format '%h rows from y %Y' info: 2>/dev/null || echo none)
echo "yellow bottom band on the screen: $yellow pixels ($rows)"
if [ "$yellow" -gt 0 ]; then
  echo "startup fit: the whole bottom row is shown"
else
  echo "startup fit: the bottom row is cut off" >&2
  exit 1
fi

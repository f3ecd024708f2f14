#!/usr/bin/env bash
# A portrait photo as a phone writes it: the pixels stored lying on their
# side (landscape) with EXIF orientation 6 ("turn 90 degrees clockwise to
# show"). Opened on the command line it must stand upright on the board;
# saves docs/phone-photo-upright.png.
set -euo pipefail
source "$(dirname "$0")/../checks/xvfb_session.sh"
pikora_build
pikora_need libimage-exiftool-perl
pikora_xvfb_start 1280x800
trap 'kill "${game:-}" 2>/dev/null || true; pikora_xvfb_stop' EXIT
photo=$PIKORA_RUN_DIR/phone.jpg
# Upright: sky above, ground below, a tree and an arrow pointing up.
convert -size 600x800 gradient:'#6fa8dc-#cfe2f3' \
  -fill '#6aa84f' -draw 'rectangle 0,620 600,800' \
  -fill '#783f04' -draw 'rectangle 285,430 315,640' \
  -fill '#38761d' -draw 'circle 300,380 300,270' \
  -fill '#cc0000' -draw 'polygon 300,40 380,160 330,160 330,240 270,240 270,160 220,160' \
  -fill black -pointsize 56 -gravity south -annotate +0+40 'UP' \
  "$PIKORA_RUN_DIR/upright.png"
# Stored as the camera saw it: turned a quarter to the left, EXIF says 6.
convert "$PIKORA_RUN_DIR/upright.png" -rotate -90 -quality 90 "$photo"
exiftool -q -overwrite_original -Orientation#=6 "$photo"
pikora_launch "$photo"
sleep 1.5  # the picture is opened once the window is seen, then fitted
pikora_shot phone-photo-upright.png 0

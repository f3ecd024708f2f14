#!/usr/bin/env bash
# Plays Pikora for real under a virtual X server: makes a picture, opens it
# through Open image (Ctrl+O, typing its path into the dialog), scrambles it
# (F2), moves pieces with the arrow keys and the mouse, and saves a
# screenshot after each step into docs/ (play-1-open.png, play-2-opened.png,
# play-3-scrambled.png, play-4-moved.png); then asks to exit (Alt+F4),
# shows the question (play-5-exit.png) and answers No. Then exits for
# real, checks that the settings file names the picture and lists it as a
# recent file, starts again (play-6-restored.png), shows the thumbnail
# (play-7-thumbnail.png) and the Game menu with the recent file
# (play-8-recent.png).
set -euo pipefail
source "$(dirname "$0")/../checks/xvfb_session.sh"
pikora_build
pikora_xvfb_start 1280x800
trap 'kill "${game:-}" 2>/dev/null || true; pikora_xvfb_stop' EXIT

picture=$PIKORA_RUN_DIR/harbour.jpg
convert -size 960x640 gradient:'#87ceeb'-'#1e3c72' \
  -fill '#ffd24a' -draw 'circle 720 170 720 80' \
  -fill '#2e8b57' -draw 'polygon 0,640 0,430 220,330 430,450 640,300 960,470 960,640' \
  -fill '#8b4513' -draw 'rectangle 120,470 300,560' -fill '#b22222' -draw 'polygon 100,470 210,390 320,470' \
  -fill white -stroke black -strokewidth 3 -font DejaVu-Sans-Bold -pointsize 110 -gravity center -annotate +0+40 'Pikora' \
  "$picture"

pikora_launch
sleep 1
shot() { pikora_shot "$@"; }

# No window manager runs here, so the keyboard focus is handed over by hand.
focus() { xdotool windowfocus --sync "$window"; sleep 0.2; }
focus
xdotool key ctrl+o
sleep 1.5
xdotool type --delay 15 "$picture"
shot play-1-open.png 0.5
xdotool key Return
shot play-2-opened.png 1.5

focus
xdotool key F2
shot play-3-scrambled.png 1

for key in Left Up Right Down Left Left Up Up Right Down; do
  xdotool key "$key"
  sleep 0.1
done
# A click on the piece at the board's centre: slides it when it shares a row
# or a column with the empty cell.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((WIDTH / 2)) $((HEIGHT / 2)) click 1
sleep 2.2  # let the clock count
shot play-4-moved.png 0.3

focus
xdotool key alt+F4
shot play-5-exit.png 1
xdotool key n
sleep 0.5
kill -0 "$game" 2>/dev/null && echo "the game goes on after No" || { echo "play_demo: the game ended" >&2; exit 1; }

# Exit for real: the settings file keeps the picture and the recent file.
focus
xdotool key alt+F4
sleep 0.5
xdotool key y
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && { echo "play_demo: the game did not end after Yes" >&2; exit 1; }
ini=$PIKORA_RUN_DIR/pikora.ini
tr -d '\r' <"$ini" | grep -qx "FILE=$picture" || { echo "play_demo: pikora.ini does not name the picture" >&2; cat "$ini" >&2; exit 1; }
tr -d '\r' <"$ini" | grep -qx "1=$picture" || { echo "play_demo: the picture is not a recent file" >&2; exit 1; }
echo "pikora.ini keeps the picture and the recent file"

pikora_launch
sleep 1
focus
shot play-6-restored.png 0.5
xdotool key alt+o t
shot play-7-thumbnail.png 1
focus
xdotool key alt+g
shot play-8-recent.png 0.7
xdotool key Escape

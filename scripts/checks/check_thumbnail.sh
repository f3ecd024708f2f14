#!/usr/bin/env bash
# Under Xvfb and openbox: a 4000 x 3000 picture's thumbnail fits the screen and
# stays above the frame after a click on the board. Usage: [screenshot.png]
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"
shot=${1:-}
pikora_build
screen=1280x800
pikora_xvfb_start "$screen"
trap 'kill "${game:-}" 2>/dev/null || true; pikora_xvfb_stop' EXIT
pikora_wm_start

convert -size 4000x3000 gradient:navy-orange "$PIKORA_RUN_DIR/photo.jpg"
printf '[PIKORA]\r\nFIRST=1\r\nTYPE=3\r\nFILE=%s\r\n' "$PIKORA_RUN_DIR/photo.jpg" >"$PIKORA_RUN_DIR/pikora.ini"
pikora_launch
frame=$window
# Options, Thumbnail. Should the keys still be lost, they are sent again, but
# only while no thumbnail has shown: a second press would close it.
thumb=""
for _ in 1 2 3; do
  pikora_focus "$frame"
  xdotool key alt+o t
  deadline=$((SECONDS + 5))
  while [ "$SECONDS" -lt "$deadline" ]; do
    thumb=$(xdotool search --onlyvisible --name '^Thumbnail$' 2>/dev/null | head -n1 || true)
    [ -n "$thumb" ] && break
    sleep 0.025
  done
  [ -n "$thumb" ] && break
done
[ -n "$thumb" ] || { echo "check_thumbnail: no thumbnail window" >&2; exit 1; }
sleep 0.5

# A game in progress (F2), then a click on the board well left of the
# thumbnail, as a move would be made.
pikora_focus "$frame"
xdotool key F2
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$frame")"
xdotool mousemove $((X + 200)) $((Y + HEIGHT / 2)) click 1
# Stacking order, bottom to top, as the window manager keeps it.
position() {
  local i=0 target
  target=$(printf '0x%x' "$1")
  for w in $stacking; do
    [ "$((w))" -eq "$((target))" ] && { echo $i; return; }
    i=$((i + 1))
  done
  echo -1
}
# The window manager settles the order a moment after the click (later on
# a busy machine): the order that counts is the one it settles on, so it is
# read again for up to 5 s until the thumbnail stands above the frame.
deadline=$((SECONDS + 5))
while :; do
  sleep 0.5
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  frame_at=$(position "$frame")
  thumb_at=$(position "$thumb")
  [ "$thumb_at" -gt "$frame_at" ] || [ "$SECONDS" -ge "$deadline" ] && break
done
active=$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')
eval "$(xdotool getwindowgeometry --shell "$thumb")"
tx=$X ty=$Y tw=$WIDTH th=$HEIGHT
sw=${screen%x*} sh=${screen#*x}
[ -n "$shot" ] && import -window root "$shot"

echo "screen ${sw}x${sh}; thumbnail client ${tw}x${th} at ${tx},${ty}"
echo "after a click on the board: frame active: $([ "$((active))" -eq "$((frame))" ] && echo yes || echo no);" \
  "stacking positions frame ${frame_at}, thumbnail ${thumb_at} (higher is above)"
ok=0
[ "$thumb_at" -gt "$frame_at" ] || { echo "FAIL: the thumbnail went behind the frame"; ok=1; }
[ "$tw" -le $((sw / 2)) ] && [ "$th" -le $((sh / 2)) ] || { echo "FAIL: larger than half the screen"; ok=1; }
[ $((tx + tw)) -le "$sw" ] && [ $((ty + th)) -le "$sh" ] && [ "$tx" -ge 0 ] || { echo "FAIL: off the screen"; ok=1; }
[ "$ok" -eq 0 ] && echo "thumbnail check: passed"
exit "$ok"

#!/usr/bin/env bash
# Pikora for real under a virtual X server with openbox: a letter game is
# scrambled (F2), the empty cell found on the screen, and a click on the far
# end of its row slides two tiles at once; screenshots taken one after another
# meanwhile, the first five that differ, go into docs/glide-1.png .. glide-5.png and side by side into
# docs/glide-strip.png. Then Game | Statistics... is shown
# (docs/statistics.png) after a game scrambled and one played to the end by
# Solve.
set -euo pipefail
source "$(dirname "$0")/../checks/xvfb_session.sh"
pikora_build
pikora_xvfb_start 1024x700
pikora_wm_start
trap 'kill "${game:-}" 2>/dev/null || true; pikora_xvfb_stop' EXIT
pikora_launch
sleep 1
focus() { xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"; sleep 0.3; }
work=$PIKORA_RUN_DIR/shots
mkdir -p "$work"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Scrambled until the empty cell sits at an end of its row, so that a click
# at the row's other end slides two tiles.
tx=""
for _ in $(seq 12); do
  focus
  xdotool key F2
  sleep 0.6
  import -window root "$work/board.png"
  # The empty cell shows the background (COLOR 0x808040 is red 0x40,
  # green 0x80, blue 0x80); the grid's thin lines of it are worn away first.
  box=$(convert "$work/board.png" -fill black +opaque 'srgb(64,128,128)' -fill white -opaque 'srgb(64,128,128)' \
    -morphology Erode Square:6 -trim -format '%w %h %X %Y' info:)
  read -r w h x y <<<"$box"
  w=$((w + 12)); h=$((h + 12)); x=$((${x#+} - 6)); y=$((${y#+} - 6))
  cx=$((x + w / 2)); cy=$((y + h / 2))
  if [ $((cx + 2 * w)) -lt $((X + WIDTH)) ]; then tx=$((cx + 2 * w)); break; fi
  if [ $((cx - 2 * w)) -gt "$X" ]; then tx=$((cx - 2 * w)); break; fi
done
[ -n "$tx" ] || { echo "glide_strip: no scramble left the empty cell at a row's end" >&2; exit 1; }
echo "empty cell at $x,$y ($w x $h); clicking $tx,$cy"
xdotool mousemove "$tx" "$cy"
sleep 0.3
# Screenshots one after another while the click slides the row; of those
# that differ, the first five (the row before, on its way and at rest).
import -snaps 30 -window root "$work/snap.png" &
snaps=$!
sleep 0.1
xdotool click 1
wait "$snaps"
mkdir -p "$PIKORA_SHOTS"
crop="$((3 * w))x$((h + 40))+$((X))+$((y - 20))"
n=0 last=""
for f in $(ls "$work"/snap-*.png | sort -t- -k2 -n); do
  convert "$f" -crop "$crop" +repage "$work/row.png"
  sum=$(convert "$work/row.png" rgb:- | md5sum | cut -d' ' -f1)
  [ "$sum" = "$last" ] && continue
  last=$sum
  n=$((n + 1))
  cp "$work/row.png" "$PIKORA_SHOTS/glide-$n.png"
  [ $n -eq 5 ] && break
done
echo "$n different screenshots of the slide"
[ $n -ge 3 ] || { echo "glide_strip: the slide was not caught on its way" >&2; exit 1; }
convert "$PIKORA_SHOTS"/glide-[1-5].png -bordercolor white -border 4 +append "$PIKORA_SHOTS/glide-strip.png"
echo "saved $PIKORA_SHOTS/glide-strip.png"

# A game played to the end by Solve, and one only scrambled, for the
# statistics to show.
focus
xdotool key alt+g
sleep 0.4
xdotool key v
sleep 6
xdotool key Return  # the congratulations
sleep 0.5
focus
xdotool key ctrl+n
sleep 0.5
xdotool key alt+g
sleep 0.4
xdotool key t
pikora_shot statistics.png 1
xdotool key Escape

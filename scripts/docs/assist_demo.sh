#!/usr/bin/env bash
# Help for the player, tried for real under a virtual X server with xdotool:
# a 4 x 4 picture game solved by Solve (screenshot docs/assist-solve.png
# while it plays; then the congratulations, and no best time kept), a
# 15 x 15 one solved the same way (how long each took is printed), and a
# 4 x 4 jigsaw game solved by the keyboard alone: the arrows walk the
# cursor, Space picks and swaps (screenshot docs/assist-keyboard.png half
# way); its pieces are read from a game saved with Ctrl+S. That game ends
# with the best-time prompt, and its time is kept.
set -euo pipefail
source "$(dirname "$0")/../checks/xvfb_session.sh"
pikora_build
pikora_need bc
pikora_xvfb_start 1280x800
trap 'kill "${game:-}" 2>/dev/null || true; pikora_xvfb_stop' EXIT

picture=$PIKORA_RUN_DIR/lighthouse.jpg
convert -size 800x600 gradient:'#fbd786'-'#c6426e' \
  -fill '#1d3557' -draw 'rectangle 0,430 800,600' \
  -fill white -draw 'polygon 360,430 380,170 420,170 440,430' \
  -fill '#e63946' -draw 'rectangle 372,230 428,270' -draw 'rectangle 368,330 432,370' \
  -fill '#ffd60a' -draw 'circle 400,150 400,125' \
  -fill '#a8dadc' -font DejaVu-Sans-Bold -pointsize 60 -gravity south -annotate +0+40 'Pikora' \
  "$picture"

pikora_launch
sleep 1
shot() { pikora_shot "$@"; }
# No window manager runs here, so the keyboard focus is handed over by hand.
focus() { xdotool windowfocus --sync "$window"; sleep 0.2; }
windows() { xdotool search --onlyvisible --name '^Pikora$' | wc -l; }

# ---- A 4 x 4 picture game solved by Solve.
focus
xdotool key ctrl+o
sleep 1.5
xdotool type --delay 15 "$picture"
xdotool key Return
sleep 1.5
focus
xdotool key alt+p 4        # Pieces, 4 x 4
sleep 0.5
xdotool key F2
sleep 0.5
# Solve, until the congratulations come up; prints how long it took.
solve() {
  local start end
  start=$(date +%s.%N)
  xdotool key alt+g v      # Game, Solve
  [ -n "${1:-}" ] && shot "$1" 2.5
  for _ in $(seq 300); do [ "$(windows)" -ge 2 ] && break; sleep 0.05; done
  [ "$(windows)" -ge 2 ] || { echo "assist_demo: Solve did not end the game" >&2; exit 1; }
  end=$(date +%s.%N)
  echo "Solve ended the game with a message box after $(echo "$end - $start" | bc) s"
  xdotool key Return       # the congratulations
  sleep 0.5
}
solve assist-solve.png
if ls "$PIKORA_RUN_DIR"/Scores/*.ini >/dev/null 2>&1; then
  echo "assist_demo: a best time was kept after Solve" >&2
  exit 1
fi
echo "no best time kept after Solve"
focus
xdotool key alt+p e        # Pieces, 15 x 15
sleep 0.5
xdotool key F2
sleep 0.5
solve

# ---- A 4 x 4 jigsaw game solved by the keyboard alone.
focus
xdotool key alt+p 4        # Pieces, 4 x 4 again
sleep 0.5
xdotool key alt+t j        # Type, Jigsaw puzzle
sleep 0.5
xdotool key F2
sleep 0.5
saved=$PIKORA_RUN_DIR/jigsaw.PKR
xdotool key ctrl+s
sleep 1.5
xdotool key ctrl+a
xdotool type --delay 15 "$saved"
xdotool key Return
sleep 1
[ -s "$saved" ] || { echo "assist_demo: the game was not saved" >&2; exit 1; }
focus
# The pieces as saved: a 281-byte header, then 35 bytes a cell, its number
# at offset 8. For each cell in reading order, the piece that belongs there
# is picked and swapped into it.
keys=$(python3 - "$saved" <<'EOF'
import struct, sys
data = open(sys.argv[1], 'rb').read()
columns, rows = struct.unpack_from('<hh', data, 269)
cells = [struct.unpack_from('<h', data, 281 + 35 * i + 8)[0] - 1 for i in range(columns * rows)]
where = {home: cell for cell, home in enumerate(cells)}
x = y = 0
keys = ['Right']  # the first arrow shows the cursor at the top left
def walk(to):
    global x, y
    tx, ty = to % columns, to // columns
    keys.extend(['Right' if tx > x else 'Left'] * abs(tx - x))
    keys.extend(['Down' if ty > y else 'Up'] * abs(ty - y))
    x, y = tx, ty
for cell in range(columns * rows):
    if cells[cell] == cell:
        continue
    source = where[cell]
    walk(source); keys.append('space')
    walk(cell); keys.append('Return')
    stranger = cells[cell]
    cells[source], where[stranger] = stranger, source
    cells[cell], where[cell] = cell, cell
print(' '.join(keys))
EOF
)
set -- $keys
echo "solving by keyboard: $# keys"
half=$(( $# / 2 ))
i=0
for key in "$@"; do
  i=$((i + 1))
  if [ "$i" -eq "$half" ]; then
    # Half way, and a piece picked if this key is a swap: the picture shot.
    shot assist-keyboard.png 0.5
  fi
  xdotool key "$key"
  sleep 0.08
done
for _ in $(seq 50); do [ "$(windows)" -ge 2 ] && break; sleep 0.1; done
[ "$(windows)" -ge 2 ] || { echo "assist_demo: the keyboard game did not end" >&2; exit 1; }
sleep 0.5
xdotool type --delay 15 "Keys"
xdotool key Return         # the name for the best time
sleep 1
xdotool key Return         # the Best Times box
sleep 0.5
# A picture's jigsaw list is Scores/Timej plus the first letter of its name.
times=$PIKORA_RUN_DIR/Scores/Timejl.ini
grep -q "Keys" "$times" || { echo "assist_demo: the keyboard game kept no best time" >&2; exit 1; }
[ ! -e "$PIKORA_RUN_DIR/Scores/Timesl.ini" ] || { echo "assist_demo: a game solved by Solve kept a best time" >&2; exit 1; }
echo "the keyboard game kept its best time:"
tr -d '\r' <"$times"

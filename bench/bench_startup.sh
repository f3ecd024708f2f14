#!/usr/bin/env bash
# Start-up time of Pikora: from launching the program to its main window
# being mapped on a virtual X server, polled with xdotool in a tight loop.
# Two starts take turns: one with the first-start board (letters) and one
# whose settings restore a 24 MP photo (6000 x 4000 JPEG); the window
# should not wait for the photo. Prints every run, the medians and their
# ratio. Usage: bench/bench_startup.sh [runs]
set -euo pipefail
runs=${1:-9}
source "$(dirname "$0")/../scripts/checks/xvfb_session.sh"
pikora_build
pikora_xvfb_start 1280x800
trap 'pikora_xvfb_stop' EXIT

# The restoring copy lives in a folder of its own with its own settings.
restored_dir=$PIKORA_RUN_DIR/restored
mkdir -p "$restored_dir"
cp "$PIKORA_EXE" "$restored_dir/"
photo=$PIKORA_RUN_DIR/photo.jpg
convert -size 6000x4000 -seed 7 gradient:'#87ceeb'-'#2e6b30' -attenuate 0.4 +noise Gaussian \
  -fill '#c08040' -draw 'circle 4200 1200 4200 600' -quality 90 "$photo"
printf '[PIKORA]\nTYPE=3\nGAME=1\nFILE=%s\nPIECESX=4\nPIECESY=4\nFIRST=1\n' "$photo" >"$restored_dir/pikora.ini"

# Milliseconds from launch to the mapped main window; the game is then ended
# without its exit question, so its settings stay as they are.
start_ms() {
  local exe=$1 start end game
  start=$(date +%s%N)
  "$exe" >/dev/null 2>&1 &
  game=$!
  while ! xdotool search --onlyvisible --name '^Pikora$' >/dev/null 2>&1; do :; done
  end=$(date +%s%N)
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  echo $(( (end - start) / 1000000 ))
}

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2] + a[NR/2+1]) / 2)}'; }

# One throw-away start of each warms the file cache and writes the first settings.
plain=() restored=()
for i in $(seq 0 "$runs"); do
  p=$(start_ms "$PIKORA_EXE")
  r=$(start_ms "$restored_dir/pikora")
  if [ "$i" -gt 0 ]; then
    plain+=("$p")
    restored+=("$r")
    echo "run $i: ${p} ms, restoring the photo ${r} ms"
  fi
done
mp=$(median "${plain[@]}")
mr=$(median "${restored[@]}")
echo "start-up to the shown main window: median ${mp} ms over ${runs} runs"
echo "start-up restoring a 24 MP photo: median ${mr} ms over ${runs} runs"
echo "restored start ratio: $(awk -v a="$mr" -v b="$mp" 'BEGIN {printf "%.2f", a / b}')"

#!/usr/bin/env bash
# First paint of a restored 24 MP game: from launching Pikora, whose settings
# restore a 6000 x 4000 JPEG as a 4 x 4 picture game, to the board's first
# paint with the picture (the game ends itself right then when
# PIKORA_EXIT_AFTER_PICTURE is set), on a virtual X server of 1920 x 1080.
# The floor, in the same run and taking turns with it: a bare Qt program
# (floor_first_paint) decoding the photo to the same held size and
# showing it maximised in one paint. Prints every run, the medians and
#   first paint ratio: X      (target at most 1.2)
# Usage: bench/bench_first_paint.sh [runs]
set -euo pipefail
runs=${1:-7}
source "$(dirname "$0")/../scripts/checks/xvfb_session.sh"
pikora_build
cmake --build "$build" --target floor_first_paint -j "${PIKORA_JOBS:-4}" >/dev/null
pikora_xvfb_start 1920x1080
trap 'pikora_xvfb_stop' EXIT

photo=$PIKORA_RUN_DIR/photo.jpg
convert -size 6000x4000 -seed 7 gradient:'#87ceeb'-'#2e6b30' -attenuate 0.4 +noise Gaussian \
  -fill '#c08040' -draw 'circle 4200 1200 4200 600' -quality 90 "$photo"
printf '[PIKORA]\nSOUND=0\nTYPE=3\nGAME=1\nFILE=%s\nPIECESX=4\nPIECESY=4\nFIRST=1\n' "$photo" >"$PIKORA_RUN_DIR/pikora.ini"
floor_exe=$build/bench/floor_first_paint

# Milliseconds from launch to the program's end right after its first paint.
run_ms() {
  local start end
  start=$(date +%s%N)
  PIKORA_EXIT_AFTER_PICTURE=1 "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2] + a[NR/2+1]) / 2)}'; }

game=() floor=()
for i in $(seq 0 "$runs"); do  # run 0 warms the file cache
  g=$(cd "$PIKORA_RUN_DIR" && run_ms "$PIKORA_EXE")
  f=$(run_ms "$floor_exe" "$photo")
  if [ "$i" -gt 0 ]; then
    game+=("$g")
    floor+=("$f")
    echo "run $i: game ${g} ms, floor ${f} ms"
  fi
done
mg=$(median "${game[@]}")
mf=$(median "${floor[@]}")
echo "launch to the restored 24 MP picture painted: median ${mg} ms over ${runs} runs"
echo "floor (decode to the held size + one paint): median ${mf} ms"
echo "first paint ratio: $(awk -v a="$mg" -v b="$mf" 'BEGIN {printf "%.2f", a / b}')"

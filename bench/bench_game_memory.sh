#!/usr/bin/env bash
# Peak memory of the whole game holding a big photo: the game starts on a
# virtual X server of 1920 x 1080 with a pikora.ini that names a photo-like
# JPEG (made by bench_jpeg), as a 20 x 20 sliding game; it is played for 200
# arrow keys with a zoom step each way, then ended. The peak resident set
# (GNU time's maximum resident set size) is set against the floor: the same
# game idle without a picture plus one 32-bit copy of the picture as held
# (a photo more than twice its fitted size in the largest board window, the
# screen less the frame's bars, is decoded reduced, by the smallest JPEG
# scale M/8 reaching that fitted size; the bars take $bars pixels of height,
# 75 with this machine's fonts).
#   bench/bench_game_memory.sh [width height]
# Without a size: a 24 MP photo (6000 x 4000) and a 100 MP one (12240 x 8160).
set -euo pipefail
if [ $# -eq 0 ]; then
  bash "$0" 6000 4000
  bash "$0" 12240 8160
  exit
fi
width=${1:-6000}
height=${2:-4000}
bars=${PIKORA_BARS_HEIGHT:-75}
source "$(dirname "$0")/../scripts/checks/xvfb_session.sh"
pikora_build
pikora_need time procps
cmake --build "$build" --target bench_jpeg -j "$(nproc)" >/dev/null
pikora_xvfb_start 1920x1080
photo=$(mktemp --suffix=.jpg)
trap 'pikora_xvfb_stop; rm -f "$photo"' EXIT
"$build/bench/bench_jpeg" --write "$photo" "$width" "$height"

# Runs the game once with the given settings; prints its peak in kB.
run() {
  printf '%s\n' "$@" >"$PIKORA_RUN_DIR/pikora.ini"
  local log=$PIKORA_RUN_DIR/time.log
  (cd "$PIKORA_RUN_DIR" && /usr/bin/time -v -o "$log" "$PIKORA_EXE" >/dev/null 2>&1) &
  local runner=$!
  local id
  id=$(pikora_wait_window)
  sleep 3  # the picture decoded and on the board, the first paint done
  xdotool windowfocus "$id"
  xdotool key F2
  for _ in $(seq 50); do xdotool key --delay 2 Left Up Right Down; done
  xdotool key ctrl+Next ctrl+Prior
  sleep 1
  local game
  game=$(pgrep -P "$(pgrep -P "$runner")" || true)
  [ -n "$game" ] && kill "$game"
  wait "$runner" 2>/dev/null || true
  awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$log"
}

idle=$(run "[PIKORA]" "SOUND=0" "PIECESX=20" "PIECESY=20")
game=$(run "[PIKORA]" "SOUND=0" "TYPE=3" "GAME=1" "PIECESX=20" "PIECESY=20" "FILE=$photo")
awk -v idle="$idle" -v game="$game" -v w="$width" -v h="$height" -v bars="$bars" 'BEGIN {
  sw = 1920; sh = 1080 - bars
  if (sw * h <= sh * w) { fw = sw; fh = int((h * sw + w - 1) / w) } else { fw = int((w * sh + h - 1) / h); fh = sh }
  hw = w; hh = h
  if (2 * fw < w && 2 * fh < h)
    for (m = 1; m <= 8; ++m) {
      hw = int((w * m + 7) / 8); hh = int((h * m + 7) / 8)
      if (hw >= fw && hh >= fh) break
    }
  pic = hw * hh * 4 / 1000
  printf "idle game, no picture: %.1f MB\n", idle / 1000
  printf "one 32-bit copy of the %d x %d picture as held (%d x %d): %.1f MB\n", w, h, hw, hh, pic / 1000
  printf "open peak MB: %.1f (%d x %d photo, 1920 x 1080 screen)\n", game / 1000, w, h
  printf "open floor MB: %.1f (idle game + held picture); peak / floor: %.3f\n", (idle + pic) / 1000, game / (idle + pic)
}'

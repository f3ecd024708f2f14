#!/usr/bin/env bash
# Peak memory of the whole game holding a big photo: the game starts on a
# virtual X server of 1920 x 1080 with a pikora.ini that names a photo-like
# JPEG (made by bench_jpeg), as a 20 x 20 sliding game; it is played for 200
# arrow keys with a zoom step each way, then ended. The peak resident set
# (GNU time's maximum resident set size) is set against the floor: the same
# game idle without a picture plus one 32-bit copy of the picture.
#   bench/bench_game_memory.sh [width height]   (default 6000 4000)
set -euo pipefail
width=${1:-6000}
height=${2:-4000}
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
picture=$(( width * height * 4 / 1000 ))
awk -v idle="$idle" -v game="$game" -v pic="$picture" -v w="$width" -v h="$height" 'BEGIN {
  printf "idle game, no picture: %.1f MB\n", idle / 1000
  printf "one 32-bit copy of the %d x %d picture: %.1f MB\n", w, h, pic / 1000
  printf "game peak MB: %.1f\n", game / 1000
  printf "game floor MB: %.1f (idle game + picture); peak / floor: %.3f\n", (idle + pic) / 1000, game / (idle + pic)
}'

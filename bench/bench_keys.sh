#!/usr/bin/env bash
# CPU per arrow key: the game on a 20 x 20 sliding letter board, scrambled,
# against a tiny Qt hello handling the same keys (floor_key_hello), both
# maximised on a virtual X server of 1920 x 1080 and sent the same keys by
# xdotool; each one's own CPU time (user + system, from /proc) over the keys.
# Rounds take turns; prints every round, the medians and
#   key cpu/hello ratio: X      (target at most 2.0)
# Usage: bench/bench_keys.sh [rounds] [keys]
set -euo pipefail
rounds=${1:-5}
keys=${2:-800}
source "$(dirname "$0")/../scripts/checks/xvfb_session.sh"
pikora_build
cmake --build "$build" --target floor_key_hello -j "${PIKORA_JOBS:-4}" >/dev/null
pikora_xvfb_start 1920x1080
trap 'pikora_xvfb_stop' EXIT
printf '[PIKORA]\nSOUND=0\nPIECESX=20\nPIECESY=20\n' >"$PIKORA_RUN_DIR/pikora.ini"
hello_exe=$build/bench/floor_key_hello
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Microseconds of CPU per key of the program started by the arguments.
per_key_us() {
  local scramble=$1
  shift
  "$@" >/dev/null 2>&1 &
  local pid=$! id
  id=$(pikora_wait_window)
  sleep 1
  xdotool windowfocus --sync "$id"
  [ "$scramble" = 1 ] && xdotool key F2
  sleep 0.5
  local before after
  before=$(cpu_ticks "$pid")
  for _ in $(seq $((keys / 4))); do printf 'Left Up Right Down '; done | xargs xdotool key --delay 1
  sleep 0.5
  after=$(cpu_ticks "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(( (after - before) * 1000000 / ticks / keys ))
}

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2] + a[NR/2+1]) / 2)}'; }

game=() hello=()
for i in $(seq "$rounds"); do
  g=$(cd "$PIKORA_RUN_DIR" && per_key_us 1 "$PIKORA_EXE")
  h=$(per_key_us 0 "$hello_exe")
  game+=("$g")
  hello+=("$h")
  echo "round $i: game ${g} us/key, hello ${h} us/key"
done
mg=$(median "${game[@]}")
mh=$(median "${hello[@]}")
echo "CPU per arrow key, game (20 x 20 board): median ${mg} us"
echo "CPU per arrow key, Qt hello: median ${mh} us"
echo "key cpu/hello ratio: $(awk -v a="$mg" -v b="$mh" 'BEGIN {printf "%.2f", a / b}')"

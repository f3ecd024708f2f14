#!/usr/bin/env bash
# Start-up time of Pikora: from launching the program to its main window
# being mapped on a virtual X server, polled with xdotool in a tight loop.
# Prints every run and the median. Usage: bench/bench_startup.sh [runs]
set -euo pipefail
runs=${1:-9}
source "$(dirname "$0")/../scripts/xvfb_session.sh"
pikora_build
pikora_xvfb_start 1280x800
trap 'pikora_xvfb_stop' EXIT

# One throw-away start warms the file cache and writes the first settings.
times=()
for i in $(seq 0 "$runs"); do
  start=$(date +%s%N)
  "$PIKORA_EXE" >/dev/null 2>&1 &
  game=$!
  while ! xdotool search --onlyvisible --name '^Pikora$' >/dev/null 2>&1; do :; done
  end=$(date +%s%N)
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  ms=$(( (end - start) / 1000000 ))
  if [ "$i" -gt 0 ]; then
    times+=("$ms")
    echo "run $i: ${ms} ms"
  fi
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2] + a[NR/2+1]) / 2)}')
echo "start-up to the shown main window: median ${median} ms over ${runs} runs"

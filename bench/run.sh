#!/usr/bin/env bash
# Runs every benchmark and prints its figures: first the programs built from
# bench/bench_*.cpp (headless), then the runs of the whole game under a
# virtual X server (bench/bench_*.sh). Installs what is missing and builds
# into build/ (or $PIKORA_BUILD_DIR) first. Usage: bench/run.sh [NAME...]
# runs only those named (bench/run.sh bench_solve bench_startup). bench_animation
# gives "animation frame ms" against the plain move in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${PIKORA_BUILD_DIR:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
export PIKORA_BUILD_DIR=$build

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in bench/bench_*.cpp bench/bench_*.sh; do
    names+=("$(basename "${f%.*}")")
  done
fi
programs=() scripts=()
for n in "${names[@]}"; do
  if [ -f "bench/$n.cpp" ]; then programs+=("$n")
  elif [ -f "bench/$n.sh" ]; then scripts+=("$n")
  else echo "bench/run.sh: no benchmark $n" >&2; exit 2
  fi
done

bash scripts/deps.sh
# The whole-game runs need the game and bench_jpeg (their photo).
targets=("${programs[@]}")
[ ${#scripts[@]} -gt 0 ] && targets+=(pikora bench_jpeg)
bash scripts/build.sh "${targets[@]}" >/dev/null

status=0
runtime=$(mktemp -d)  # a private XDG_RUNTIME_DIR for the headless programs
trap 'rm -rf "$runtime"' EXIT
for n in "${programs[@]}"; do
  echo "== $n"
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$runtime "$build/bench/$n" ||
    { echo "$n failed" >&2; status=1; }
done
for n in "${scripts[@]}"; do
  echo "== $n"
  bash "bench/$n.sh" || { echo "$n failed" >&2; status=1; }
done
exit $status

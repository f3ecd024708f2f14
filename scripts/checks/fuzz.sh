#!/usr/bin/env bash
# Builds the fuzz targets with clang-14 as libFuzzer binaries under ASan and
# UBSan (our own libraries instrumented for coverage; Qt and libjpeg-turbo
# come from the system and are not) and runs each for the
# given number of seconds (default 60), starting from the seed corpus.
# Usage: scripts/checks/fuzz.sh [seconds] [target...]   (targets: bmp savedgame profile jpeg)
# Findings land in <build>/fuzz-work/<target>/artifacts; the grown corpus
# stays there too, the seeds in fuzz/corpus are never touched.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(bmp savedgame profile jpeg)
build=${PIKORA_FUZZ_BUILD_DIR:-build-fuzz}
bash scripts/deps.sh clang-14 libclang-rt-14-dev

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPIKORA_FUZZ=ON -DPIKORA_SANITIZE=ON \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
for t in "${targets[@]}"; do
  cmake --build "$build" -j "$(nproc)" --target "fuzz_$t"
done

status=0
for t in "${targets[@]}"; do
  work="$build/fuzz-work/$t"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp -n fuzz/corpus/"$t"/* "$work/corpus/" 2>/dev/null || true
  echo "== fuzz_$t for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
       UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
       QT_QPA_PLATFORM=offscreen \
       "$build/fuzz/fuzz_$t" "$work/corpus" -max_total_time="$seconds" -timeout=10 \
         -rss_limit_mb=2560 -malloc_limit_mb=1200 -max_len=65536 \
         -artifact_prefix="$work/artifacts/" -print_final_stats=1 >"$work/log.txt" 2>&1; then
    echo "fuzz_$t: FINDING, see $work/log.txt and $work/artifacts/"
    status=1
  fi
  grep -E "^#[0-9]+.*(DONE|pulse)|stat::number_of_executed_units|stat::peak_rss_mb|cov:" "$work/log.txt" | tail -3
done
exit $status

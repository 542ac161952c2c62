#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and runs each for a bounded time
# (ROSTRIX_FUZZ_SECONDS, default 60) from seeds written by the test writers.
# Exits non-zero when an input crashes, leaks, hangs or shows undefined
# behaviour; the input is then left in build-fuzz/ (crash-*, leak-*, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ROSTRIX_FUZZ_SECONDS:-60}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DROSTRIX_SANITIZE=ON -DROSTRIX_FUZZ=ON >/dev/null
cmake --build build-fuzz --target frame_file_fuzz frame_fuzz_seeds

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
build-fuzz/tests/fuzz/frame_fuzz_seeds "$corpus"
cd build-fuzz
# The fuzzer reports every new input; keep that in a log and show its end.
if ! tests/fuzz/frame_file_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$corpus" > frame_file_fuzz.log 2>&1; then
  tail -n 60 frame_file_fuzz.log
  echo "fuzz: frame_file_fuzz failed; the whole log is build-fuzz/frame_file_fuzz.log" >&2
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units)' frame_file_fuzz.log || true

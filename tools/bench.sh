#!/usr/bin/env bash
# Builds the imaging benchmark in Release into build-bench/ and runs it on one
# core with repetitions, printing the median of every benchmark. Its settings
# store and the files it writes live in a temporary folder, removed at the end.
#   ROSTRIX_BENCH_CPU          core to run on (default: the last one)
#   ROSTRIX_BENCH_REPETITIONS  repetitions per benchmark (default 9)
# Further arguments go to the benchmark, for instance --benchmark_filter=Load.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target imaging_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/registry"
export ROSTRIX_REGISTRY_DIR="$work/registry"
export TMPDIR="$work"

cpu=${ROSTRIX_BENCH_CPU:-$(( $(nproc) - 1 ))}
repetitions=${ROSTRIX_BENCH_REPETITIONS:-9}
model=$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//' || true)
echo "CPU: ${model:-unknown}, core $cpu; medians of $repetitions repetitions"

# The benchmark prints its context on stderr and a table on stdout; of the
# aggregates only the medians are kept.
taskset -c "$cpu" tools/with_display.sh build-bench/tools/bench/imaging_bench \
  --benchmark_repetitions="$repetitions" --benchmark_min_time=0.1 --benchmark_display_aggregates_only=true "$@" 2>&1 |
  grep -v -E '_(mean|stddev|cv) '

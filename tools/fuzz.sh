#!/usr/bin/env bash
# Usage: tools/fuzz.sh [--each SECONDS] [BUILD_FOLDER]
# Builds the fuzz targets with clang and libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each from the seeds its seed program
# writes. The build folder is one configured with ROSTRIX_FUZZ (tools/test.sh
# passes its build-test/); without one, build-fuzz/ is configured for them.
# The targets run side by side, one per core, and share a bounded time
# (ROSTRIX_FUZZ_SECONDS, default 60; at least 10 s each), unless --each gives
# the seconds for every target: long runs (tools/fuzz.sh --each 3600 fuzzes
# every target for an hour, as many at once as there are cores). Exits
# non-zero when an input crashes, leaks, hangs or shows undefined behaviour;
# the input is then left in the build folder (crash-*, leak-*, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ROSTRIX_FUZZ_SECONDS:-60}
each_given=
if [ "${1:-}" = "--each" ]; then
  each_given=${2:-}
  if ! [[ "$each_given" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: tools/fuzz.sh [--each SECONDS] [BUILD_FOLDER]" >&2
    exit 2
  fi
  shift 2
fi
build=${1:-build-fuzz}

if [ $# -eq 0 ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DROSTRIX_SANITIZE=ON -DROSTRIX_FUZZ=ON -DROSTRIX_TESTS=ON >/dev/null
fi
if [ ! -f "$build/tests/fuzz/fuzz_targets.txt" ]; then
  echo "fuzz: $build is not a build with ROSTRIX_FUZZ=ON" >&2
  exit 1
fi
cmake --build "$build" --target fuzz_all

mapfile -t targets < <(grep -v '^$' "$build/tests/fuzz/fuzz_targets.txt")
cores=$(nproc)
if [ -n "$each_given" ]; then
  each=$each_given
else
  each=$(( seconds * cores / ${#targets[@]} ))
  [ "$each" -ge 10 ] || each=10
fi

corpus_root=$(mktemp -d)
trap 'rm -rf "$corpus_root"' EXIT
cd "$build"

# Fuzzes one target from its seeds; the fuzzer reports every new input, so
# that goes to a log of which only the end is shown, and only on a failure.
fuzz_target() {
  local name=$1
  local corpus="$corpus_root/$name"
  mkdir -p "$corpus"
  "tests/fuzz/${name}_fuzz_seeds" "$corpus"
  if ! "tests/fuzz/${name}_fuzz" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "$corpus" > "${name}_fuzz.log" 2>&1; then
    echo "$(tail -n 60 "${name}_fuzz.log")
fuzz: ${name}_fuzz failed; the whole log is $build/${name}_fuzz.log" >&2
    return 1
  fi
  echo "fuzz: ${name}_fuzz: $(grep -E '^stat::number_of_executed_units' "${name}_fuzz.log" || true)"
}
export -f fuzz_target
export corpus_root each build
printf '%s\n' "${targets[@]}" | xargs -P "$cores" -I{} bash -c 'fuzz_target "$1"' _ {}

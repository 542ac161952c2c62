#!/usr/bin/env bash
# Usage: tools/fuzz.sh [BUILD_FOLDER]
# Builds the fuzz targets with clang and libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each from the seeds its seed program
# writes. The build folder is one configured with ROSTRIX_FUZZ (tools/test.sh
# passes its build-test/); without one, build-fuzz/ is configured for them.
# The targets share a bounded time (ROSTRIX_FUZZ_SECONDS, default 60; at
# least 10 s each). Exits non-zero when an input crashes, leaks, hangs or
# shows undefined behaviour; the input is then left in the build folder
# (crash-*, leak-*, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ROSTRIX_FUZZ_SECONDS:-60}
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
each=$(( seconds / ${#targets[@]} ))
[ "$each" -ge 10 ] || each=10

corpus_root=$(mktemp -d)
trap 'rm -rf "$corpus_root"' EXIT
cd "$build"
failed=0
for name in "${targets[@]}"; do
  corpus="$corpus_root/$name"
  mkdir -p "$corpus"
  "tests/fuzz/${name}_fuzz_seeds" "$corpus"
  # The fuzzer reports every new input; keep that in a log and show its end.
  if ! "tests/fuzz/${name}_fuzz" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "$corpus" > "${name}_fuzz.log" 2>&1; then
    tail -n 60 "${name}_fuzz.log"
    echo "fuzz: ${name}_fuzz failed; the whole log is $build/${name}_fuzz.log" >&2
    failed=1
    continue
  fi
  echo "fuzz: ${name}_fuzz: $(grep -E '^stat::number_of_executed_units' "${name}_fuzz.log" || true)"
done
exit "$failed"

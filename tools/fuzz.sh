#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and runs each from the seeds
# its seed program writes. The targets share a bounded time
# (ROSTRIX_FUZZ_SECONDS, default 60; at least 4 s each), unless a number of
# seconds is given as the argument: each target then runs that long
# (tools/fuzz.sh 3600 fuzzes every target for an hour).
# Exits non-zero when an input crashes, leaks, hangs or shows undefined
# behaviour; the input is then left in build-fuzz/ (crash-*, leak-*, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ROSTRIX_FUZZ_SECONDS:-60}
each_given=${1:-}
if [ $# -gt 1 ] || { [ -n "$each_given" ] && ! [[ "$each_given" =~ ^[1-9][0-9]*$ ]]; }; then
  echo "usage: tools/fuzz.sh [SECONDS_FOR_EACH_TARGET]" >&2
  exit 2
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DROSTRIX_SANITIZE=ON -DROSTRIX_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_all

mapfile -t targets < <(grep -v '^$' build-fuzz/tests/fuzz/fuzz_targets.txt)
if [ -n "$each_given" ]; then
  each=$each_given
else
  each=$(( seconds / ${#targets[@]} ))
  [ "$each" -ge 4 ] || each=4
fi

corpus_root=$(mktemp -d)
trap 'rm -rf "$corpus_root"' EXIT
cd build-fuzz
failed=0
for name in "${targets[@]}"; do
  corpus="$corpus_root/$name"
  mkdir -p "$corpus"
  "tests/fuzz/${name}_fuzz_seeds" "$corpus"
  # The fuzzer reports every new input; keep that in a log and show its end.
  if ! "tests/fuzz/${name}_fuzz" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "$corpus" > "${name}_fuzz.log" 2>&1; then
    tail -n 60 "${name}_fuzz.log"
    echo "fuzz: ${name}_fuzz failed; the whole log is build-fuzz/${name}_fuzz.log" >&2
    failed=1
    continue
  fi
  echo "fuzz: ${name}_fuzz: $(grep -E '^stat::number_of_executed_units' "${name}_fuzz.log" || true)"
done
exit "$failed"

#!/usr/bin/env bash
# Sets up, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-test/, fuzzes the readers of outside files (tools/fuzz.sh), then
# runs every test; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROSTRIX_SANITIZE=ON >/dev/null
cmake --build build-test
# Fuzz targets: a clang build of their own in build-fuzz/, then about a minute
# of fuzzing; any crash fails the run.
tools/fuzz.sh
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Tests labelled "gui" start their own X server when there is no display
# (tools/with_display.sh), so all tests can run side by side.
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

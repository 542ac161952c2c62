#!/usr/bin/env bash
# Sets up, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-test/ (one clang build for the tests and the fuzz targets,
# warnings as errors), fuzzes the readers of outside files (tools/fuzz.sh),
# then runs every test; exits non-zero on any failure or on a source that is
# not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/format.sh --check
# Line tables are all that the sanitizers' reports need, and lld links the
# large sanitized programs much faster than the default linker. Linked
# without position independence, a test program needs no relocation when it
# starts: that was a third of the time of a small test.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
  "-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -no-pie" -DROSTRIX_SANITIZE=ON -DROSTRIX_FUZZ=ON -DROSTRIX_WERROR=ON >/dev/null
cmake --build build-test
# About a minute of fuzzing; any crash fails the run.
tools/fuzz.sh build-test
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Tests labelled "gui" start their own X server when there is no display
# (tools/with_display.sh), so all tests can run side by side. The others run
# one per core; the GUI tests, which mostly wait for their server and
# windows, three per core.
status=0
ctest --test-dir build-test --output-on-failure -LE gui -j "$(nproc)" || status=1
ctest --test-dir build-test --output-on-failure -L gui -j "$(( 3 * $(nproc) ))" || status=1
exit "$status"

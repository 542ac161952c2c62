#!/usr/bin/env bash
# Sets up, builds the release program into build/, writes the sample
# subjects into the data folder when they are not there yet, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DROSTRIX_TESTS=OFF >/dev/null
cmake --build build --target rostrix rostrix-help make_demo_data
build/make_demo_data
exec build/rostrix "$@"

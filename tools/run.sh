#!/usr/bin/env bash
# Sets up, builds the release program into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DROSTRIX_TESTS=OFF >/dev/null
cmake --build build
exec build/rostrix "$@"

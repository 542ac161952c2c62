#!/usr/bin/env bash
# Sets up, builds the release program into build/, installs it with its
# help books, sample subjects and desktop entry into build/installed/, and
# starts the installed program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DROSTRIX_TESTS=OFF >/dev/null
cmake --build build
cmake --install build --prefix build/installed >/dev/null
exec build/installed/bin/rostrix "$@"

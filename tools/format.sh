#!/usr/bin/env bash
# Usage: tools/format.sh [--check]
# Formats every C++ source of the repository with clang-format (.clang-format
# at the top); with --check it changes nothing and exits non-zero when a
# source is not formatted, naming it.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
command -v "$format" >/dev/null || format=clang-format
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  exec "$format" --dry-run -Werror "${sources[@]}"
fi
exec "$format" -i "${sources[@]}"

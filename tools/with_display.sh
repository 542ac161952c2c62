#!/usr/bin/env bash
# Runs a command on the current display, or on a private X server of its own
# when there is none. Many of these run side by side, so the server picks its
# own free display number (-displayfd) instead of a guessed one, and only
# clients holding this run's cookie may connect. ROSTRIX_TEST_SCREEN sets
# the private screen's size and depth (default 1024x768x24).
set -uo pipefail
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/rostrix-display.XXXXXX")
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

cookie=$(od -An -N16 -tx1 /dev/urandom)
cookie=${cookie//[[:space:]]/}
# The server accepts every cookie in its file whatever display it names.
: >"$dir/server"
: >"$dir/client"
xauth -q -f "$dir/server" add :0 . "$cookie"
# The server writes its display number into the pipe once it accepts
# connections; reading it waits for that, or ends when the server dies first.
# Nothing the tests check draws through OpenGL, so the server leaves out GLX,
# whose start-up loads the software renderer.
mkfifo "$dir/display"
Xvfb -displayfd 3 -auth "$dir/server" -nolisten tcp -screen 0 "${ROSTRIX_TEST_SCREEN:-1024x768x24}" +extension XTEST -extension GLX \
  3>"$dir/display" 2>"$dir/log" &
server=$!
if ! read -r number <"$dir/display" || ! [[ "$number" =~ ^[0-9]+$ ]]; then
  echo "with_display.sh: the X server did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
display=":$number"
xauth -q -f "$dir/client" add "$display" . "$cookie"

DISPLAY=$display XAUTHORITY=$dir/client "$@"

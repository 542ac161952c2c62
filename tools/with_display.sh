#!/usr/bin/env bash
# Runs a command on the current display, or on a private X server of its own
# when there is none. Many of these run side by side, so the server picks its
# own free display number (-displayfd) instead of a guessed one, and only
# clients holding this run's cookie may connect.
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

cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server accepts every cookie in its file whatever display it names.
touch "$dir/server" "$dir/client"
xauth -q -f "$dir/server" add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$dir/server" -nolisten tcp -screen 0 1024x768x24 +extension XTEST \
  3>"$dir/display" 2>"$dir/log" &
server=$!

# The server writes its display number once it accepts connections.
until [ -s "$dir/display" ] && [ "$(tail -c1 "$dir/display" | od -An -c | tr -d ' ')" = '\n' ]; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with_display.sh: the X server did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.05
done
display=":$(tr -d '\n' <"$dir/display")"
xauth -q -f "$dir/client" add "$display" . "$cookie"

DISPLAY=$display XAUTHORITY=$dir/client "$@"

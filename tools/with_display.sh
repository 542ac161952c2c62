#!/usr/bin/env bash
# Runs a command on the current display, or on a private X server of its own
# when there is none.
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1024x768x24 +extension XTEST" "$@"

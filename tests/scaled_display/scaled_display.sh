#!/usr/bin/env bash
# Runs a test program on a private X server of its own that is set up as
# GNOME sets up a HiDPI laptop: a 2560x1600 screen at GDK_SCALE=2, so that
# windows have 1280x800 logical pixels; then once more with text scaled by
# 1.5 (GDK_DPI_SCALE), as a user who wants larger text sets it.
unset DISPLAY
export ROSTRIX_TEST_SCREEN=2560x1600x24 GDK_SCALE=2
with_display="$(dirname "$0")/../../tools/with_display.sh"
GDK_DPI_SCALE=1 "$with_display" "$@" || exit
GDK_DPI_SCALE=1.5 exec "$with_display" "$@"

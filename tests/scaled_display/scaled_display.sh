#!/usr/bin/env bash
# Runs a test program on a private X server of its own that is set up as
# GNOME sets up a HiDPI laptop: a 2560x1600 screen at GDK_SCALE=2, so that
# windows have 1280x800 logical pixels. A text scale given in GDK_DPI_SCALE
# passes through.
unset DISPLAY
export ROSTRIX_TEST_SCREEN=2560x1600x24 GDK_SCALE=2
exec "$(dirname "$0")/../../tools/with_display.sh" "$@"

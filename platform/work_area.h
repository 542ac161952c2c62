#pragma once
// Size of the desktop's work area: the part of the screen that windows may
// use, without panels and docks.

struct WorkAreaSize {
    int width;
    int height;
};

struct WorkAreaRect {
    int x;
    int y;
    int width;
    int height;
};

// The work area of the X display named by DISPLAY (_NET_WORKAREA of the
// current desktop when the window manager publishes it, else the screen);
// 1024 by 738 at (0, 0) when there is no display. An area fixed for testing
// wins over both.
WorkAreaRect getWorkAreaRect();
WorkAreaSize getWorkAreaSize();

// Make the two answer the given area from now on, so that tests of window
// placement do not depend on the machine's screen. The first puts it at (0, 0).
void setWorkAreaSizeForTesting(int width, int height);
void setWorkAreaForTesting(int x, int y, int width, int height);

#pragma once
// Size of the desktop's work area: the part of the screen that windows may
// use, without panels and docks.

struct WorkAreaSize {
    int width;
    int height;
};

// The work area of the X display named by DISPLAY (_NET_WORKAREA of the
// current desktop when the window manager publishes it, else the screen);
// 1024 by 738 when there is no display. A size fixed by
// setWorkAreaSizeForTesting wins over both.
WorkAreaSize getWorkAreaSize();

// Makes getWorkAreaSize answer the given size from now on, so that tests of
// window placement do not depend on the machine's screen.
void setWorkAreaSizeForTesting(int width, int height);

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
// current desktop when the window manager publishes it, else the screen), in
// the logical pixels that window sizes and positions take: the display's
// device pixels divided by its scale; 1024 by 738 at (0, 0) when there is no
// display. An area fixed for testing wins over both.
WorkAreaRect getWorkAreaRect();
WorkAreaSize getWorkAreaSize();

// The scale at which the toolkit draws on the display: a scaled desktop
// (GDK_SCALE=2, or the desktop's own setting) shows each logical pixel as
// scale by scale device pixels. The toolkit's library installs its answer;
// without it, or with an answer below 1, the scale is 1.
using DisplayScaleQuery = int (*)();
void setDisplayScaleQuery(DisplayScaleQuery query);

// Make the two answer the given area from now on, so that tests of window
// placement do not depend on the machine's screen. The first puts it at (0, 0).
void setWorkAreaSizeForTesting(int width, int height);
void setWorkAreaForTesting(int x, int y, int width, int height);

#include "tests/container_gui/wheel_turn.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

#include <cstdlib>

// Each notch is a press and release of button 4 (away) or 5 (towards).
void TurnWheel(int notches)
{
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const unsigned int button = notches > 0 ? 4 : 5;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XFlush(display);
}

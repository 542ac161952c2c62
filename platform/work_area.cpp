#include "platform/work_area.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr WorkAreaSize noDisplaySize{1024, 738};

std::optional<WorkAreaSize>& testSize()
{
    static std::optional<WorkAreaSize> size;
    return size;
}

// The items of a CARDINAL property of the root window; empty when it is missing.
std::vector<long> rootCardinals(Display* display, const char* name)
{
    std::vector<long> items;
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None)
        return items;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), atom, 0, 1024, False,
                                          XA_CARDINAL, &type, &format, &count, &after, &data);
    // Format-32 items arrive as longs whatever the size of long.
    if (status == Success && data && type == XA_CARDINAL && format == 32) {
        const long* first = reinterpret_cast<const long*>(data);
        items.assign(first, first + count);
    }
    if (data)
        XFree(data);
    return items;
}

int clampToInt(long value)
{
    return value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

WorkAreaSize queryDisplay(Display* display)
{
    const int screen = DefaultScreen(display);
    const WorkAreaSize screenSize{DisplayWidth(display, screen), DisplayHeight(display, screen)};

    const std::vector<long> current = rootCardinals(display, "_NET_CURRENT_DESKTOP");
    const std::vector<long> areas = rootCardinals(display, "_NET_WORKAREA");
    // Four items (x, y, width, height) per desktop.
    std::size_t desktop = current.empty() ? 0 : static_cast<std::size_t>(current[0] & 0xFFFFFFFFl);
    if (desktop >= areas.size() / 4)
        desktop = 0;
    if (areas.size() < 4)
        return screenSize;
    const long width = areas[desktop * 4 + 2];
    const long height = areas[desktop * 4 + 3];
    if (width <= 0 || height <= 0)
        return screenSize;
    return {clampToInt(width), clampToInt(height)};
}

} // namespace

WorkAreaSize getWorkAreaSize()
{
    if (testSize())
        return *testSize();
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return noDisplaySize;
    const WorkAreaSize size = queryDisplay(display);
    XCloseDisplay(display);
    return size;
}

void setWorkAreaSizeForTesting(int width, int height)
{
    testSize() = WorkAreaSize{width, height};
}

/*
 * Finds the rectangle that windows may occupy, in logical pixels. A rectangle stored by the
 * testing setters is returned as it stands; otherwise a call opens its own X connection, reads the
 * root window's desktop properties, closes the connection and divides the result by the toolkit's
 * scale. Nothing measured is kept, so a moved panel or a switched desktop shows in the next call.
 * The test rectangle and the scale query are process-wide, so they must be set before the calls
 * they are meant to influence.
 */
#include "platform/work_area.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr WorkAreaRect noDisplayArea{0, 0, 1024, 738};

std::optional<WorkAreaRect>& testArea()
{
    static std::optional<WorkAreaRect> area;
    return area;
}

DisplayScaleQuery displayScaleQuery = nullptr;

int displayScale()
{
    const int scale = displayScaleQuery ? displayScaleQuery() : 1;
    return scale > 1 ? scale : 1;
}

// The items of a CARDINAL property of the root window; empty when it is missing.
std::vector<long> rootCardinals(Display* display, const char* name)
{
    std::vector<long> items;
    // True asks for an existing atom without creating one; None means nobody has named the
    // property on this display, so it cannot be set.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None)
        return items;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length 1024 counts 32-bit units, enough for the areas of 256 desktops at four items
    // each.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), atom, 0, 1024, False, XA_CARDINAL, &type,
                                          &format, &count, &after, &data);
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
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

WorkAreaRect queryDisplay(Display* display)
{
    const int screen = DefaultScreen(display);
    const WorkAreaRect screenArea{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};

    const std::vector<long> current = rootCardinals(display, "_NET_CURRENT_DESKTOP");
    const std::vector<long> areas = rootCardinals(display, "_NET_WORKAREA");
    // Four items (x, y, width, height) per desktop.
    std::size_t desktop = current.empty() ? 0 : static_cast<std::size_t>(current[0] & 0xFFFFFFFFl);
    // Eight items describe two desktops, so an index of 2 or more falls back to desktop 0.
    if (desktop >= areas.size() / 4)
        desktop = 0;
    if (areas.size() < 4)
        return screenArea;
    const long width = areas[desktop * 4 + 2];
    const long height = areas[desktop * 4 + 3];
    if (width <= 0 || height <= 0)
        return screenArea;
    return {clampToInt(areas[desktop * 4]), clampToInt(areas[desktop * 4 + 1]), clampToInt(width), clampToInt(height)};
}

} // namespace

WorkAreaRect getWorkAreaRect()
{
    if (testArea())
        return *testArea();
    Display* display = XOpenDisplay(nullptr);
    // The fallback area is already logical and skips the division by the scale.
    if (!display)
        return noDisplayArea;
    const WorkAreaRect area = queryDisplay(display);
    XCloseDisplay(display);
    // X11 counts device pixels; window sizes and positions are logical ones.
    const int scale = displayScale();
    // At scale 2, a device area of 3840 by 2106 at (0, 54) becomes 1920 by 1053 at (0, 27).
    return {area.x / scale, area.y / scale, area.width / scale, area.height / scale};
}

WorkAreaSize getWorkAreaSize()
{
    const WorkAreaRect area = getWorkAreaRect();
    return {area.width, area.height};
}

void setDisplayScaleQuery(DisplayScaleQuery query)
{
    displayScaleQuery = query;
}

void setWorkAreaSizeForTesting(int width, int height)
{
    setWorkAreaForTesting(0, 0, width, height);
}

void setWorkAreaForTesting(int x, int y, int width, int height)
{
    testArea() = WorkAreaRect{x, y, width, height};
}

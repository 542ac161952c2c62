/*
 * Turns the platform layer's work area into wxWidgets sizes and rectangles, and gives that layer a
 * GTK function for the display scale. It is handed over as a callback, so GTK is asked when the
 * query runs, not at installation.
 */
#include "uikit/work_area.h"

#include "platform/work_area.h"

#include <gtk/gtk.h>

namespace {

// GTK's own scale of the display; 1 before GTK has opened one.
int toolkitDisplayScale()
{
    GdkDisplay* display = gdk_display_get_default();
    if (!display)
        return 1;
    return gdk_window_get_scale_factor(gdk_screen_get_root_window(gdk_display_get_default_screen(display)));
}

} // namespace

void zvkInstallDisplayScaleQuery()
{
    setDisplayScaleQuery(toolkitDisplayScale);
}

wxSize zvkGetWorkAreaSize()
{
    const WorkAreaSize size = getWorkAreaSize();
    return wxSize(size.width, size.height);
}

wxRect zvkGetWorkAreaRect()
{
    const WorkAreaRect area = getWorkAreaRect();
    return wxRect(area.x, area.y, area.width, area.height);
}

/*
 * Fixes the bar's thickness once at creation and guards its length at every later resize. The
 * constructor's SetSize already runs through the DoSetSize below, while sizes set by the base
 * constructor do not.
 */
#include "uikit/scroll_bar.h"

#include <wx/settings.h>

#include <gtk/gtk.h>

zvkScrollBar::zvkScrollBar(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                           const wxValidator& validator, const wxString& name)
    : wxScrollBar(parent, id, position, size, style, validator, name)
{
    // Both thicknesses are the vertical bar's width, as the system measures it.
    const int thickness = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    const wxSize current = GetSize();
    if (style & wxSB_VERTICAL)
        SetSize(thickness, current.y);
    else if (style & wxSB_HORIZONTAL)
        SetSize(current.x, thickness);
}

void zvkScrollBar::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    gint shortest = 0;
    // Without a native widget both branches are skipped and the size goes on unchanged. A negative
    // length such as wxDefaultCoord is no real length, so it is passed on as it is.
    if (GtkWidget* widget = GetHandle(); widget && IsVertical()) {
        gtk_widget_get_preferred_height(widget, &shortest, nullptr);
        if (height >= 0 && height < shortest)
            height = shortest;
    } else if (widget) {
        gtk_widget_get_preferred_width(widget, &shortest, nullptr);
        if (width >= 0 && width < shortest)
            width = shortest;
    }
    wxScrollBar::DoSetSize(x, y, width, height, sizeFlags);
}

#include "uikit/scroll_bar.h"

#include <wx/settings.h>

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

/*
 * Paints the panel as a single rectangle, using a pen and a brush that the two colour setters keep
 * in step with the window's own colours. Each setter stores its drawing tool first and asks for
 * the redraw last, so OnPaint finds the new colour.
 */
#include "views/qzr_data_window_interior.h"

#include "uikit/window_housekeeping.h"

#include <wx/dcbuffer.h>

wxBEGIN_EVENT_TABLE(zvkQZRDataWindowInterior, zvkPanel)
    EVT_PAINT(zvkQZRDataWindowInterior::OnPaint)
    EVT_ERASE_BACKGROUND(zvkQZRDataWindowInterior::OnEraseBackground)
    EVT_MOUSE_EVENTS(zvkQZRDataWindowInterior::OnMouse)
wxEND_EVENT_TABLE()

zvkQZRDataWindowInterior::zvkQZRDataWindowInterior(wxWindow* parent)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxTAB_TRAVERSAL,
               "zvkQZRDataWindowInterior")
{
    // wxAutoBufferedPaintDC needs this style, set before the first paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

bool zvkQZRDataWindowInterior::SetBackgroundColour(const wxColour& colour)
{
    m_brush = wxBrush(colour, wxBRUSHSTYLE_SOLID);
    const bool changed = zvkPanel::SetBackgroundColour(colour);
    // Passes the colour on whether or not the panel's own changed; the result speaks for the panel
    // alone.
    for (wxWindow* child : GetChildren())
        child->SetBackgroundColour(colour);
    zvkRedrawWindow(this, true);
    return changed;
}

bool zvkQZRDataWindowInterior::SetForegroundColour(const wxColour& colour)
{
    m_pen = wxPen(colour, 1, wxPENSTYLE_SOLID);
    const bool changed = zvkPanel::SetForegroundColour(colour);
    zvkRedrawWindow(this, true);
    return changed;
}

void zvkQZRDataWindowInterior::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(m_pen);
    dc.SetBrush(m_brush);
    dc.DrawRectangle(0, 0, size.x, size.y);
}

// Left empty because OnPaint covers the whole client area; erasing first would only add flicker.
void zvkQZRDataWindowInterior::OnEraseBackground(wxEraseEvent&)
{
}

void zvkQZRDataWindowInterior::OnMouse(wxMouseEvent& event)
{
    zvkForwardMouseEventToParent(this, event);
}

#pragma once
// The framed inner panel of a data window: it fills itself with its
// background colour inside a one-pixel frame of its foreground colour, and
// hands every mouse event to the data window.
#include "uikit/panel.h"

#include <wx/brush.h>
#include <wx/pen.h>

class zvkQZRDataWindowInterior : public zvkPanel {
public:
    explicit zvkQZRDataWindowInterior(wxWindow* parent);

    // Also the background of every child window; redraws at once.
    bool SetBackgroundColour(const wxColour& colour) override;
    // The frame's colour; redraws at once.
    bool SetForegroundColour(const wxColour& colour) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouse(wxMouseEvent& event);

    wxPen m_pen;
    wxBrush m_brush;

    wxDECLARE_EVENT_TABLE();
};

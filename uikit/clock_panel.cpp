/*
 * Paints a clock face for the stored time. The constructor fixes the centre and radius from the
 * client size, and a new time only triggers a repaint. Painting goes from back to front: face,
 * ticks, hands, then the centre dot.
 */
#include "uikit/clock_panel.h"

#include "uikit/clock_geometry.h"

#include <wx/dcbuffer.h>

#include <algorithm>

namespace {

constexpr int longTick = 10;
constexpr int shortTick = 5;
constexpr int centreDot = 4;

} // namespace

wxBEGIN_EVENT_TABLE(ClockPanel, zvkPanel)
    EVT_PAINT(ClockPanel::OnPaint)
    EVT_ERASE_BACKGROUND(ClockPanel::OnEraseBackground)
    EVT_LEFT_DOWN(ClockPanel::OnLeftDown)
wxEND_EVENT_TABLE()

ClockPanel::ClockPanel(wxWindow* parent, const wxPoint& position, const boost::posix_time::time_duration& time)
    : zvkPanel(parent, wxID_ANY, position, wxSize(Width, Height), wxTAB_TRAVERSAL, "zvkPanel"), m_time(time)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(Width, Height));
    const wxSize client = GetClientSize();
    m_centre = wxPoint(client.x / 2, client.y / 2);
    // Half the shorter side, so the circle fits: a client area of 186 by 154 gives radius 77
    // around (93, 77).
    m_radius = std::min(client.x, client.y) / 2;
}

void ClockPanel::SetTime(const boost::posix_time::time_duration& time)
{
    m_time = time;
    Refresh(true);
    Update();
}

void ClockPanel::DrawRadialLine(wxDC& dc, double r1, double r2, double angle, const wxPen& pen)
{
    dc.SetPen(pen);
    dc.DrawLine(zvkClockPoint(m_centre, r1, angle), zvkClockPoint(m_centre, r2, angle));
}

void ClockPanel::Draw(wxDC& dc)
{
    const int r = m_radius;
    dc.SetBrush(*wxWHITE_BRUSH);
    // The outline uses the pen that OnPaint selected; DrawRadialLine replaces that pen from the
    // first tick on.
    dc.DrawEllipse(m_centre.x - r, m_centre.y - r, 2 * r, 2 * r);

    const wxPen fiveMinutePen(*wxBLACK, 3, wxPENSTYLE_SOLID);
    // Ticks start one pixel inside the outline and run inwards: with radius 77, from 76 to 66 at
    // the five-minute marks and to 71 elsewhere.
    const double d = r - 1;
    for (int i = 0; i < 60; ++i) {
        const double angle = i * zvkClockMinuteStep;
        if (i % 5 == 0)
            DrawRadialLine(dc, d, d - longTick, angle, fiveMinutePen);
        else
            DrawRadialLine(dc, d, d - shortTick, angle, *wxBLACK_PEN);
    }

    const zvkClockHands hands = zvkGetClockHands(m_time);
    // With radius 77 the minute hand reaches 52 pixels out and the thicker hour hand 42, so both
    // end short of the ticks.
    DrawRadialLine(dc, 2, r - 25, hands.minute, wxPen(*wxBLACK, 3, wxPENSTYLE_SOLID));
    DrawRadialLine(dc, 2, r - 35, hands.hour, wxPen(*wxBLACK, 5, wxPENSTYLE_SOLID));

    // Drawn last, because the dot of radius 4 has to cover the inner ends of the hands, which
    // start 2 pixels from the centre.
    dc.SetBrush(*wxRED_BRUSH);
    dc.SetPen(*wxRED_PEN);
    dc.DrawEllipse(m_centre.x - centreDot, m_centre.y - centreDot, 2 * centreDot, 2 * centreDot);
}

void ClockPanel::OnPaint(wxPaintEvent& /*event*/)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    Draw(dc);
}

// Left empty so that nothing is erased on screen before OnPaint, which clears its own buffer; this
// avoids flicker.
void ClockPanel::OnEraseBackground(wxEraseEvent& /*event*/)
{
}

// Without a Skip the event counts as handled, so it goes no further.
void ClockPanel::OnLeftDown(wxMouseEvent& /*event*/)
{
}

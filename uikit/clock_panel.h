#pragma once
// An analogue clock face with an hour and a minute hand, always 186 by 154
// pixels. Clicks do nothing.
#include "uikit/panel.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

class ClockPanel : public zvkPanel {
public:
    ClockPanel(wxWindow* parent, const wxPoint& position, const boost::posix_time::time_duration& time);

    const boost::posix_time::time_duration& GetTime() const { return m_time; }
    // Repaints at once.
    void SetTime(const boost::posix_time::time_duration& time);

    static constexpr int Width = 186;
    static constexpr int Height = 154;

private:
    void Draw(wxDC& dc);
    void DrawRadialLine(wxDC& dc, double r1, double r2, double angle, const wxPen& pen);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    boost::posix_time::time_duration m_time;
    wxPoint m_centre;
    int m_radius = 0;

    wxDECLARE_EVENT_TABLE();
};

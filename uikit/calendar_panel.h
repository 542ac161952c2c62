#pragma once
// One month as a grid of day cells under a row of weekday names, Monday
// first; the selected day is marked. A click on a day inside the date panel's
// bounds selects it and tells the panel.
#include "uikit/panel.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

class zvkCalendarPanel : public zvkPanel {
public:
    // Its client area is 7 cells wide and 7 high (header and six weeks). The
    // parent is meant to be a zvkDatePanel: elsewhere clicks choose nothing.
    zvkCalendarPanel(wxWindow* parent, const wxPoint& position, const boost::gregorian::date& date);

    const boost::gregorian::date& GetSelectedDate() const { return m_selected; }
    // Repaints at once.
    void SetSelectedDate(const boost::gregorian::date& date);

    // Shared by every calendar, measured by the latest one made: the width of
    // "WW" (or of the widest weekday name and 4 pixels) and 4 more than the
    // height of "Gg", in the bold font.
    static int GetCellWidth() { return s_cellWidth; }
    static int GetCellHeight() { return s_cellHeight; }

private:
    void Draw(wxDC& dc);
    void DrawHeader(wxDC& dc);
    // n = 0 draws an empty cell.
    void DrawDayCell(wxDC& dc, int row, int column, int n, bool selected);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    boost::gregorian::date m_selected;

    static int s_cellWidth;
    static int s_cellHeight;

    wxDECLARE_EVENT_TABLE();
};

/*
 * Paints a month as a header row and six week rows and turns clicks into a new selection. The
 * selected date is the main state: painting derives the month from it, and a click is looked up in
 * that same month. Drawing and click lookup share the static cell size, which the constructor must
 * measure before it sizes the window. A click updates this calendar first and then the parent date
 * panel.
 */
#include "uikit/calendar_panel.h"

#include "foundation/date_time.h"
#include "uikit/calendar_grid.h"
#include "uikit/date_panel.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"
#include "uikit/wx_string.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cstdio>

int zvkCalendarPanel::s_cellWidth = 0;
int zvkCalendarPanel::s_cellHeight = 0;

namespace {

const wxColour headerBackground(0, 0, 0);
const wxColour weekdayHeaderText(255, 255, 255);
const wxColour weekendText(255, 0, 0);
const wxColour dayBackground(255, 255, 255);
const wxColour selectedDayBackground(0, 0, 255);
const wxColour dayText(0, 0, 0);
const wxColour selectedDayText(255, 255, 255);

bool isWeekendColumn(int column)
{
    return column >= 5;
}

} // namespace

wxBEGIN_EVENT_TABLE(zvkCalendarPanel, zvkPanel)
    EVT_PAINT(zvkCalendarPanel::OnPaint)
    EVT_ERASE_BACKGROUND(zvkCalendarPanel::OnEraseBackground)
    EVT_LEFT_DOWN(zvkCalendarPanel::OnLeftDown)
wxEND_EVENT_TABLE()

zvkCalendarPanel::zvkCalendarPanel(wxWindow* parent, const wxPoint& position, const boost::gregorian::date& date)
    : zvkPanel(parent, wxID_ANY, position, wxDefaultSize, wxBORDER_SUNKEN, "zvkPanel"), m_selected(date)
{
    // wxAutoBufferedPaintDC needs this style, which leaves the whole background to OnPaint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    s_cellHeight = zvkGetTextHeight("Gg", zvkGetBoldFont()) + 4;
    // "WW" is narrower than some weekday names in GTK's bold fonts; the
    // names must not run into each other.
    s_cellWidth = zvkGetTextWidth("WW", zvkGetBoldFont());
    for (int day = 0; day < 7; ++day)
        s_cellWidth = std::max(s_cellWidth, zvkGetTextWidth(zvkGetDayName(day), zvkGetBoldFont()) + 4);
    // Seven rows: the weekday header and six weeks, enough for a month of 31 days that starts on a
    // Sunday (6 + 31 = 37 cells).
    SetClientSize(7 * s_cellWidth, 7 * s_cellHeight);
    // GetSize includes the sunken border, so a sizer cannot squeeze the client area below the full
    // grid.
    SetMinSize(GetSize());
}

void zvkCalendarPanel::SetSelectedDate(const boost::gregorian::date& date)
{
    m_selected = date;
    // Refresh only marks the window as dirty; Update makes the paint happen before this returns.
    Refresh(true);
    Update();
}

void zvkCalendarPanel::DrawHeader(wxDC& dc)
{
    dc.SetFont(zvkGetBoldFont());
    for (int i = 0; i < 7; ++i) {
        // Columns 0 and 5 each start a band, five weekdays wide and two weekend days wide. The
        // band is filled before its first name is drawn, so it covers none of its names, and the
        // text colour set here lasts until the next band.
        if (i == 0 || i == 5) {
            dc.SetBrush(wxBrush(headerBackground, wxBRUSHSTYLE_SOLID));
            dc.DrawRectangle(i * s_cellWidth, 0, (i == 0 ? 5 : 2) * s_cellWidth, s_cellHeight);
            dc.SetTextForeground(i == 0 ? weekdayHeaderText : weekendText);
        }
        const wxString name = zvkToWxString(zvkGetDayName(i));
        const wxSize extent = dc.GetTextExtent(name);
        dc.DrawText(name, i * s_cellWidth + (s_cellWidth - extent.x) / 2, (s_cellHeight - extent.y) / 2);
    }
}

void zvkCalendarPanel::Draw(wxDC& dc)
{
    DrawHeader(dc);
    const zvkCalendarMonth month = zvkGetCalendarMonth(m_selected);
    // The month comes from the same date, so comparing day numbers alone is enough to find the
    // selected cell.
    const int selectedDay = m_selected.day();
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const int n = month.DayAt(7 * row + column);
            DrawDayCell(dc, row, column, n, n != 0 && n == selectedDay);
        }
    }
}

void zvkCalendarPanel::DrawDayCell(wxDC& dc, int row, int column, int n, bool selected)
{
    wxColour background = dayBackground;
    wxColour text = isWeekendColumn(column) ? weekendText : dayText;
    if (selected) {
        background = selectedDayBackground;
        text = selectedDayText;
    }
    dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.SetFont(zvkGetBoldFont());
    dc.SetTextForeground(text);
    const int x = column * s_cellWidth;
    // Row 0 of the weeks lies below the header. In a month starting on Wednesday (start 2) the
    // 15th has index 16, so row 2, column 2, and its top is at 3 cell heights.
    const int y = (row + 1) * s_cellHeight;
    dc.DrawRectangle(x, y, s_cellWidth, s_cellHeight);
    // An empty cell still gets its background and frame, which keeps the grid complete.
    if (n == 0)
        return;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", n);
    const wxString number = zvkToWxString(digits);
    const wxSize extent = dc.GetTextExtent(number);
    dc.DrawText(number, x + (s_cellWidth - extent.x) / 2, y + (s_cellHeight - extent.y) / 2);
}

void zvkCalendarPanel::OnPaint(wxPaintEvent& /*event*/)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    Draw(dc);
}

void zvkCalendarPanel::OnEraseBackground(wxEraseEvent& /*event*/)
{
}

void zvkCalendarPanel::OnLeftDown(wxMouseEvent& event)
{
    auto* panel = dynamic_cast<zvkDatePanel*>(GetParent());
    if (panel == nullptr)
        return;
    // The bounds are read from the panel at each click, and the cell size is the one used for
    // drawing.
    const auto chosen = zvkCalendarClick(m_selected, event.GetX(), event.GetY(), s_cellWidth, s_cellHeight,
                                         panel->GetLowerBound(), panel->GetUpperBound());
    if (!chosen)
        return;
    SetSelectedDate(*chosen);
    panel->SetDate(*chosen);
}

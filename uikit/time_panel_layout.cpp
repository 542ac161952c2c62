/*
 * Chains each rectangle of the row to the one before, then derives the clock's place and the box's
 * size from where the row ends.
 */
#include "uikit/time_panel_layout.h"

#include <algorithm>

namespace {

// The rectangle that follows the one before in the row, border pixels apart.
wxRect after(const wxRect& before, const wxSize& size, int border)
{
    return wxRect(wxPoint(before.x + before.width + border, before.y), size);
}

} // namespace

zvkTimePanelLayout zvkLayOutTimePanel(const wxSize& hourList, const wxSize& minuteList, const wxSize& secondList,
                                      int spinWidth, const wxSize& clock, int rowTop, int border)
{
    zvkTimePanelLayout layout;
    layout.hourList = wxRect(wxPoint(2 * border, rowTop), hourList);
    layout.hourSpin = after(layout.hourList, wxSize(spinWidth, hourList.y), border);
    layout.minuteList = after(layout.hourSpin, minuteList, border);
    layout.minuteSpin = after(layout.minuteList, wxSize(spinWidth, minuteList.y), border);
    layout.secondList = after(layout.minuteSpin, secondList, border);
    layout.secondSpin = after(layout.secondList, wxSize(spinWidth, secondList.y), border);

    const int rowRight = layout.secondSpin.x + layout.secondSpin.width;
    // The wider of row and clock decides: with border 5, a row ending at 200 and a clock 150 wide
    // give max(205, 160) = 205, and the clock starts at (205 - 150) / 2 = 27.
    const int width = std::max(rowRight + border, clock.x + 2 * border);
    // The hour list's height stands for the height of the whole row.
    layout.clock = wxRect(wxPoint((width - clock.x) / 2, layout.hourList.y + layout.hourList.height + border), clock);
    layout.box = wxSize(width, layout.clock.y + layout.clock.height + border);
    return layout;
}

#pragma once
// Where the time panel's windows stand inside its group box: the hour,
// minute and second lists in a row under the caption, each followed by its
// spin button, and the clock centred below them. The box encloses them all
// with a border to spare.
#include <wx/gdicmn.h>

struct zvkTimePanelLayout {
    wxRect hourList, hourSpin, minuteList, minuteSpin, secondList, secondSpin, clock;
    wxSize box;
};

// In the box's inner area, the row of lists at rowTop. The lists at their
// own sizes, the spin buttons as high as their list.
zvkTimePanelLayout zvkLayOutTimePanel(const wxSize& hourList, const wxSize& minuteList, const wxSize& secondList,
                                      int spinWidth, const wxSize& clock, int rowTop, int border);

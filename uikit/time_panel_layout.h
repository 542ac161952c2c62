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

// The lists at their own sizes, the spin buttons as high as their list;
// captionHeight is the height of the box's caption text.
zvkTimePanelLayout zvkLayOutTimePanel(const wxSize& hourList, const wxSize& minuteList, const wxSize& secondList,
                                      int spinWidth, const wxSize& clock, int captionHeight, int border);

#pragma once
// Where a tooltip goes beside a point of the screen so that it stays on the
// work area.
#include <wx/gdicmn.h>

// Left of the point when it lies left of the reference, else right of it;
// above when it lies above the reference, else below. A tooltip that would
// leave the work area (workArea wide and high, from (0, 0)) is pushed back
// inside.
wxPoint zvkPlaceToolTip(const wxPoint& point, const wxPoint& reference, const wxSize& size, const wxSize& workArea);

#pragma once
// Restricts drawing on a DC to a rectangle for the guard's life.
#include "foundation/geometry.h"

class wxDC;

class zvkClippingRegion {
public:
    // Replaces any clipping region of the DC by the rectangle (right edge
    // x + width, bottom y + height, in the DC's logical units). Inert for a
    // null DC or one that is not valid.
    zvkClippingRegion(wxDC* dc, const zvkRect& rect);
    // Clipping off altogether, so guards do not nest: an inner guard's end
    // also ends the outer one's clipping.
    ~zvkClippingRegion();

    zvkClippingRegion(const zvkClippingRegion&) = delete;
    zvkClippingRegion& operator=(const zvkClippingRegion&) = delete;

private:
    wxDC* m_dc = nullptr;
};

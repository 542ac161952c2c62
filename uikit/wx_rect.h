#pragma once
// Rectangles between the program's own geometry and wxWidgets'.
#include "foundation/geometry.h"

#include <wx/gdicmn.h>

inline wxRect zvkToWxRect(const zvkRect& rect)
{
    return {rect.position.x, rect.position.y, rect.size.x, rect.size.y};
}

inline zvkRect zvkFromWxRect(const wxRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

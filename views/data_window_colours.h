#pragma once
// The colours that show whether a data window is highlighted and selected,
// all derived from the window's background colour.
#include <wx/colour.h>

// Each of red, green and blue minus 50, modulo 256.
wxColour zvkGetDarkerColour(const wxColour& background);

struct zvkDataWindowColours {
    wxColour interiorBackground;
    wxColour frame; // the one-pixel frame around the item
    wxColour titleBackground;
    wxColour titleText;
    wxColour numberBackground;
    wxColour numberText;
};

zvkDataWindowColours zvkGetDataWindowColours(const wxColour& background, bool highlighted, bool selected);

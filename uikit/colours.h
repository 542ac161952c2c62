#pragma once
// The colours of the text controls' states.
#include <wx/colour.h>

wxColour zvkGetButtonFaceColour();
wxColour zvkGetGreyTextColour();
wxColour zvkGetBlackColour();
wxColour zvkGetRedColour();
wxColour zvkGetWhiteColour();

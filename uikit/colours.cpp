/*
 * Button face and grey text are asked from the system at each call, so they follow its settings;
 * the others are fixed.
 */
#include "uikit/colours.h"

#include <wx/settings.h>

wxColour zvkGetButtonFaceColour()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
}

wxColour zvkGetGreyTextColour()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
}

wxColour zvkGetBlackColour()
{
    return wxColour(0, 0, 0);
}

wxColour zvkGetRedColour()
{
    return wxColour(255, 0, 0);
}

wxColour zvkGetWhiteColour()
{
    return wxColour(255, 255, 255);
}

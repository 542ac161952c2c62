/*
 * Derives a data window's colours from its background, with selection and highlighting each
 * governing parts of their own.
 */
#include "views/data_window_colours.h"

#include <wx/gdicmn.h>

namespace {

const wxColour highlightBlue(166, 202, 240);

unsigned char darker(unsigned char channel)
{
    // Adding 256 first keeps the sum from going negative: 200 becomes 150, while 40 wraps round to
    // 246.
    return static_cast<unsigned char>((channel + 256 - 50) % 256);
}

} // namespace

wxColour zvkGetDarkerColour(const wxColour& background)
{
    return {darker(background.Red()), darker(background.Green()), darker(background.Blue())};
}

zvkDataWindowColours zvkGetDataWindowColours(const wxColour& background, bool highlighted, bool selected)
{
    const wxColour dark = zvkGetDarkerColour(background);
    zvkDataWindowColours colours;
    colours.interiorBackground = selected ? dark : background;
    // Highlighting takes precedence over selection here. With neither, the frame has the
    // interior's colour and cannot be seen.
    if (highlighted)
        colours.frame = *wxBLUE;
    else
        colours.frame = selected ? *wxBLACK : background;
    colours.titleBackground = highlighted ? highlightBlue : dark;
    colours.titleText = *wxWHITE;
    colours.numberBackground = selected ? *wxRED : *wxWHITE;
    colours.numberText = selected ? *wxWHITE : *wxBLACK;
    return colours;
}

/*
 * Keeps a zone's pens and brushes in step with its two colours. They are made when a colour is
 * set, in colour and in grey, so drawing code only picks one of the ready forms by mode.
 */
#include "charts/zone_style.h"

#include "charts/drawing_tools.h"

namespace {

// An unset colour has no grey either.
wxColour greyOf(const wxColour& colour)
{
    if (!colour.IsOk())
        return colour;
    // Integer division drops the remainder: (200, 100, 50) sums to 350 and gives grey 116.
    const int grey = (colour.Red() + colour.Green() + colour.Blue()) / 3;
    return wxColour(grey, grey, grey);
}

} // namespace

zvkZoneStyle::zvkZoneStyle(const std::string& styleName, const wxColour& firstColour, const wxColour& otherColour)
    : name(styleName)
{
    SetColour(firstColour);
    SetSecondColour(otherColour);
}

void zvkZoneStyle::SetColour(const wxColour& newColour)
{
    colour = newColour;
    pen = zvkSharedPen(colour, 1, wxPENSTYLE_SOLID);
    brush = zvkSharedBrush(colour, wxBRUSHSTYLE_SOLID);
    const wxColour grey = greyOf(colour);
    greyPen = zvkSharedPen(grey, 1, wxPENSTYLE_SOLID);
    greyBrush = zvkSharedBrush(grey, wxBRUSHSTYLE_SOLID);
}

void zvkZoneStyle::SetSecondColour(const wxColour& newColour)
{
    secondColour = newColour;
    secondPen = zvkSharedPen(secondColour, 1, wxPENSTYLE_SOLID);
    secondBrush = zvkSharedBrush(secondColour, wxBRUSHSTYLE_SOLID);
    const wxColour grey = greyOf(secondColour);
    secondGreyPen = zvkSharedPen(grey, 1, wxPENSTYLE_SOLID);
    secondGreyBrush = zvkSharedBrush(grey, wxBRUSHSTYLE_SOLID);
}

void zvkZoneStyle::SetGreyLevel(int level)
{
    // Holds until the next SetColour, which works the grey out of the colour again. The second
    // colour's grey is untouched.
    const wxColour grey(level, level, level);
    greyPen = zvkSharedPen(grey, 1, wxPENSTYLE_SOLID);
    greyBrush = zvkSharedBrush(grey, wxBRUSHSTYLE_SOLID);
}

wxPen zvkZoneStyle::GetPen(bool colourMode) const
{
    return colourMode ? pen : greyPen;
}

wxBrush zvkZoneStyle::GetBrush(bool colourMode) const
{
    return colourMode ? brush : greyBrush;
}

bool zvkZoneStyle::operator==(const zvkZoneStyle& other) const
{
    // zvkScale::AddZone finds reusable styles with this. Two styles that differ only in their grey
    // level count as equal, so the scale keeps the grey of the one added first.
    return name == other.name && colour == other.colour && secondColour == other.secondColour;
}

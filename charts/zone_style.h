#pragma once
// The look of a zone: a band behind a plot's curves, or one interval of a
// scale. Each colour comes with its pen and brush and with a grey pair for
// drawings without colour: (g, g, g) with g the integer mean of red, green
// and blue.
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/pen.h>

#include <string>

class zvkZoneStyle {
public:
    zvkZoneStyle(const std::string& name, const wxColour& colour, const wxColour& secondColour);

    // Sets the colour with its pen, brush and grey pair.
    void SetColour(const wxColour& colour);
    // Sets the companion colour with its pen, brush and grey pair.
    void SetSecondColour(const wxColour& colour);
    // Replaces the first colour's grey by (level, level, level).
    void SetGreyLevel(int level);

    // The colour's pen and brush, or their grey forms for a drawing without colour.
    wxPen GetPen(bool colourMode) const;
    wxBrush GetBrush(bool colourMode) const;

    const std::string& GetName() const { return name; }
    const wxColour& GetColour() const { return colour; }
    const wxColour& GetSecondColour() const { return secondColour; }
    // The companion colour's pair: owners set it, the plots never draw with it.
    wxPen GetSecondPen(bool colourMode) const { return colourMode ? secondPen : secondGreyPen; }
    wxBrush GetSecondBrush(bool colourMode) const { return colourMode ? secondBrush : secondGreyBrush; }

    // Names and both colours; the key, pens and brushes are not compared.
    bool operator==(const zvkZoneStyle& other) const;

    std::string name;
    // Identifies the zone to its owner; nothing here reads it.
    std::string key;

private:
    wxColour secondColour;
    wxColour colour;
    wxPen pen;
    wxBrush brush;
    wxPen secondPen;
    wxBrush secondBrush;
    wxPen greyPen;
    wxBrush greyBrush;
    wxPen secondGreyPen;
    wxBrush secondGreyBrush;
};

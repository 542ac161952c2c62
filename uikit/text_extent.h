#pragma once
// Measuring and drawing text of one or more lines separated by '\n'. Every
// measurement goes through one memory DC of the process, so a text measures
// the same whatever the DC it is drawn on.
#include <wx/gdicmn.h>

#include <string>

class wxDC;
class wxFont;

// Width of the widest line and the sum of the line heights. An empty line
// (the empty text is one; a text ending in '\n' ends with one) is as high as
// the line measured before it, or as "W" when none was; the height found for
// the first empty line serves every later one.
wxSize zvkGetTextExtent(const std::string& text, const wxFont& font);
int zvkGetTextWidth(const std::string& text, const wxFont& font);
int zvkGetTextHeight(const std::string& text, const wxFont& font);

// Draws the lines with the DC's font and text colour, each centred in a band
// of the given width: from (x, y) downward, or, when rotated, reading upwards
// in the band from y - width to y and stacked from x to the right. A line
// wider than the band starts left of x (below y when rotated).
void zvkDrawMultilineText(wxDC& dc, int x, int y, int width, const std::string& text, bool rotated);

#pragma once
// What a picture of a window shows of its texts: where the ink of a text
// lies, whether it forms one row, and where a window lies in the picture.
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <string>

class wxFont;
class wxWindow;

// "x,y wxh", for messages.
std::string where(const wxRect& rect);

// The rectangle of the pixels inside the area nearer the text's colour than
// the background's: empty when none is.
wxRect inkWithin(const wxImage& image, const wxRect& area, const wxColour& text = *wxBLACK,
                 const wxColour& background = *wxWHITE);

// Whether the ink in the area forms one band of rows: a text wrapped onto a
// second row leaves blank rows between the rows, clipped ones included.
bool inkOnOneRow(const wxImage& image, const wxRect& area, const wxColour& text, const wxColour& background);

// Where a window lies in the picture of its top-level window.
wxRect rectInPicture(const wxWindow* window, const wxWindow* top);

// The bounding box of the area's pixels of exactly the colour.
wxRect pixelsOf(const wxImage& image, const wxRect& area, const wxColour& colour);

// The text shows whole on one row within the box: its ink, looked for in
// the area, is as wide as the text measures and lies in the box on one band
// of rows.
void expectTextWhole(const wxImage& picture, const wxRect& area, const wxRect& box, const std::string& text,
                     const wxFont& font, const wxColour& ink, const wxColour& background);

#pragma once
// The house ways of making advanced buttons.
#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <string>

class wxWindow;
class zvkAdvancedButton;

// Added to the style of every button zvkCreateAdvancedButton makes. The
// application sets it at start-up; a page may change it while it builds its
// buttons.
extern unsigned zvkDefaultButtonStyle;

// A flat frame 3 pixels wide derived from the background, turning to the
// accent colour under the pointer. With fitWidth and a label, a button
// narrower than the label's house button size widens to it, and that size
// becomes its minimum.
zvkAdvancedButton* zvkCreateAdvancedButton(wxWindow* parent, int id, const std::string& label, const wxBitmap& bitmap,
                                           unsigned style, const wxPoint& position = wxDefaultPosition,
                                           bool fitWidth = false);
// A picture button with a themed frame under the pointer; a toggle button
// with toggle. The default style is not added.
zvkAdvancedButton* zvkCreateBitmapButton(wxWindow* parent, int id, const wxBitmap& bitmap, bool toggle);

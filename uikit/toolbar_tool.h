#pragma once
// A toolbar tool whose bitmap is transparent where it has the mask colour.
#include <string>

class wxBitmap;
class wxColour;
class wxToolBar;

// Nothing for a null toolbar.
void zvkAddTool(wxToolBar* toolbar, int id, const wxBitmap& bitmap, const std::string& shortHelp,
                const wxColour& maskColour, bool toggle);

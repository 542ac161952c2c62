#pragma once
// Finding a label on the screen as a user finds it, by reading: the test
// writes the text in the fonts the program and GTK draw with, on its own
// display, and looks for that writing in a picture of a window.
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <optional>
#include <string>

// The centre of the first place, row by row, where the picture shows the
// text written dark on a light ground; none when it does not show it.
std::optional<wxPoint> findText(const wxImage& picture, const std::string& text);

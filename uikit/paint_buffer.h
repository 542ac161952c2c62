#pragma once
// The bitmap a window draws its picture in before the picture goes on the
// screen.
#include <wx/bitmap.h>

class wxWindow;

// Of the window's logical size, with as many pixels as the display gives
// the window: on a scaled display, text and lines drawn in it come out as
// sharp as those the toolkit draws itself.
wxBitmap zvkCreatePaintBuffer(const wxWindow& window, const wxSize& size);

#pragma once
// The bitmap a window draws its picture in before the picture goes on the
// screen.
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

class wxWindow;

// Of the window's logical size, with as many pixels as the display gives
// the window: on a scaled display, text and lines drawn in it come out as
// sharp as those the toolkit draws itself.
wxBitmap zvkCreatePaintBuffer(const wxWindow& window, const wxSize& size);

// A DC on a paint buffer of the window, for measuring what will be drawn in
// one. The font system lays text out by the surface it is drawn on: the
// window's own DC and a buffer of twice its pixels give words of other
// widths, so a text measured on the one is cut or wrapped on the other.
class zvkPaintBufferDC : public wxMemoryDC {
public:
    explicit zvkPaintBufferDC(const wxWindow& window);
};

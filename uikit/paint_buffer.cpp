#include "uikit/paint_buffer.h"

#include <wx/window.h>

wxBitmap zvkCreatePaintBuffer(const wxWindow& window, const wxSize& size)
{
    wxBitmap buffer;
    buffer.CreateWithDIPSize(size, window.GetContentScaleFactor());
    return buffer;
}

zvkPaintBufferDC::zvkPaintBufferDC(const wxWindow& window)
{
    // The DC keeps its own reference to the bitmap.
    wxBitmap buffer = zvkCreatePaintBuffer(window, wxSize(1, 1));
    SelectObject(buffer);
}

#include "uikit/paint_buffer.h"

#include <wx/window.h>

wxBitmap zvkCreatePaintBuffer(const wxWindow& window, const wxSize& size)
{
    wxBitmap buffer;
    buffer.CreateWithDIPSize(size, window.GetContentScaleFactor());
    return buffer;
}

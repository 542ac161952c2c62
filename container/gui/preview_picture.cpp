/*
 * Keeps a bitmap and paints the whole client area from it on each paint event.
 */
#include "container/gui/preview_picture.h"

#include <wx/dcbuffer.h>

zvkPreviewPicture::zvkPreviewPicture(wxWindow* parent, const wxPoint& position, const wxSize& size)
    : wxWindow(parent, wxID_ANY, position, size, wxBORDER_SUNKEN)
{
    // wxAutoBufferedPaintDC requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &zvkPreviewPicture::onPaint, this);
}

void zvkPreviewPicture::SetBitmap(const wxBitmap& bitmap)
{
    m_bitmap = bitmap;
    // No erase is needed, because onPaint clears the background itself.
    Refresh(false);
}

void zvkPreviewPicture::onPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (m_bitmap.IsOk())
        dc.DrawBitmap(m_bitmap, 0, 0);
}

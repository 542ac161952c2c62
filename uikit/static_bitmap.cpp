/*
 * Keeps the picture as given and a copy scaled to the content rectangle, and draws that copy over
 * a plain background. A new picture or a new rectangle leads to scale and then to a drawing at
 * once; paint events reuse the scaled copy.
 */
#include "uikit/static_bitmap.h"

#include <wx/dcclient.h>

wxBEGIN_EVENT_TABLE(zvkStaticBitmap, zvkFittingPanel)
    EVT_PAINT(zvkStaticBitmap::OnPaint)
    EVT_ERASE_BACKGROUND(zvkStaticBitmap::OnEraseBackground)
wxEND_EVENT_TABLE()

zvkStaticBitmap::zvkStaticBitmap(wxWindow* parent, int flags, wxWindowID id, const wxPoint& position,
                                 const wxSize& size, long style)
    : zvkFittingPanel(parent, flags, id, position, size, style, "zvkFittingPanel")
{
}

void zvkStaticBitmap::SetBitmap(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk() || bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0) {
        m_image = wxImage();
        m_scaled = wxBitmap();
        drawAtOnce();
        return;
    }
    m_image = bitmap.ConvertToImage();
    // With the aspect size unchanged the content rectangle still holds, so scaling here is enough.
    // The other branch leaves scaling and drawing to PlaceContent.
    if (m_image.GetWidth() == GetAspectWidth() && m_image.GetHeight() == GetAspectHeight()) {
        scale();
        drawAtOnce();
    } else {
        SetAspectRatio(m_image.GetWidth(), m_image.GetHeight());
    }
}

void zvkStaticBitmap::PlaceContent(int x, int y, int width, int height)
{
    m_content = wxRect(x, y, width, height);
    scale();
    drawAtOnce();
}

// Starts from the original each time, so repeated resizing does not wear the picture down.
void zvkStaticBitmap::scale()
{
    // A picture cannot be scaled to nothing: a panel too small shows none.
    if (m_image.IsOk() && m_content.width > 0 && m_content.height > 0)
        m_scaled = wxBitmap(m_image.Scale(m_content.width, m_content.height, wxIMAGE_QUALITY_NORMAL));
    else
        m_scaled = wxBitmap();
}

void zvkStaticBitmap::drawAtOnce()
{
    wxClientDC dc(this);
    if (dc.IsOk())
        draw(dc);
}

void zvkStaticBitmap::draw(wxDC& dc)
{
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return;
    // The pen has the background's colour too, or the rectangle would show an outline. The fill
    // covers the whole client area, which is why the erase handler can stay empty.
    dc.SetPen(wxPen(GetBackgroundColour(), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(0, 0, client.x, client.y);
    if (m_image.IsOk() && m_scaled.IsOk())
        dc.DrawBitmap(m_scaled, m_content.x, m_content.y, true);
}

void zvkStaticBitmap::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    draw(dc);
}

void zvkStaticBitmap::OnEraseBackground(wxEraseEvent&)
{
}

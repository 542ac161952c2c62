#pragma once
// The file dialog's picture: a sunken window that shows one bitmap at its
// top-left corner, or its background without one. The blank panel and the
// video player lie on it as children.
#include <wx/bitmap.h>
#include <wx/window.h>

class zvkPreviewPicture : public wxWindow {
public:
    zvkPreviewPicture(wxWindow* parent, const wxPoint& position, const wxSize& size);

    // The bitmap held before is let go; an invalid one shows nothing.
    void SetBitmap(const wxBitmap& bitmap);
    const wxBitmap& GetBitmap() const { return m_bitmap; }

private:
    void onPaint(wxPaintEvent& event);

    wxBitmap m_bitmap;
};

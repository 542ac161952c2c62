#pragma once
// A picture scaled to fit its panel at the picture's own aspect ratio: the
// wizard's logo and separators, the message dialog's icon. It never takes
// the keyboard focus.
#include "uikit/fitting_panel.h"

#include <wx/bitmap.h>
#include <wx/image.h>

class zvkStaticBitmap : public zvkFittingPanel {
public:
    zvkStaticBitmap(wxWindow* parent, int flags, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // An invalid or empty bitmap clears the picture. A picture of the size
    // shown keeps the layout; any other takes its size as the aspect ratio.
    void SetBitmap(const wxBitmap& bitmap);
    // The picture as it was given, unscaled; invalid when there is none.
    const wxImage& GetPicture() const { return m_image; }

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

protected:
    void PlaceContent(int x, int y, int width, int height) override;

private:
    void drawAtOnce();
    void draw(wxDC& dc);
    void scale();
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    wxImage m_image;
    wxBitmap m_scaled;
    wxRect m_content{0, 0, 320, 240};

    wxDECLARE_EVENT_TABLE();
};

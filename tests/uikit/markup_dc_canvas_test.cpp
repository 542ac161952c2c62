/*
 * Compares the text extent and character height that zvkMarkupDCCanvas reports with what its DC
 * measures directly. One test runs three fonts over a plain, a scaled, a high-density and a window
 * DC, so the same characters come up again with the same fonts on DCs of different kinds.
 */
#include "uikit/markup_dc_canvas.h"

#include "tests/support/gui_test.h"
#include "uikit/fonts.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <algorithm>
#include <initializer_list>

// Characters measured once are taken from the program's tables afterwards:
// whatever DC measured them before, the canvas must give what this DC itself
// measures, character by character, and its character height.
TEST(MarkupDCCanvas, ExtentsAreTheDCsOwnWhateverMeasuredThemBefore)
{
    const wxString text = wxString::FromUTF8("Wi.\xd0\x96Z1 mg@");
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Canvas", wxPoint(0, 0), wxSize(200, 100)));
    frame->Show();
    wxBitmap plainBitmap(40, 40, 24);
    wxBitmap scaledBitmap(40, 40, 24);
    wxBitmap denseBitmap;
    denseBitmap.CreateScaled(40, 40, 24, 2.0);
    wxMemoryDC plain(plainBitmap);
    wxMemoryDC scaled(scaledBitmap);
    scaled.SetUserScale(1.37, 1.37);
    wxMemoryDC dense(denseBitmap);
    wxClientDC window(frame.get());
    wxFont larger = zvkGetDefaultFont();
    larger.SetPointSize(larger.GetPointSize() + 5);

    // Within a pass the same font goes from one DC to the next, so widths kept from plain would
    // show up as wrong on scaled. The second pass returns to plain after the other DCs have been
    // measured.
    for (int pass = 0; pass < 2; ++pass) {
        for (wxDC* dc : std::initializer_list<wxDC*>{&plain, &scaled, &dense, &window}) {
            for (const wxFont& font : {zvkGetDefaultFont(), zvkGetBoldFont(), larger}) {
                zvkMarkupDCCanvas canvas(*dc, font, *wxBLACK);
                const zvkPoint extent = canvas.GetTextExtent(text.utf8_string());
                wxCoord width = 0;
                wxCoord height = 0;
                for (const wxUniChar c : text) {
                    wxCoord w = 0;
                    wxCoord h = 0;
                    // Characters are measured one at a time because measuring the whole string
                    // could apply kerning, and the sum would then differ.
                    dc->GetTextExtent(wxString(c), &w, &h);
                    width += w;
                    height = std::max(height, h);
                }
                EXPECT_EQ(extent.x, width) << "pass " << pass << ", " << font.GetNativeFontInfoDesc();
                EXPECT_EQ(extent.y, height) << "pass " << pass << ", " << font.GetNativeFontInfoDesc();
                EXPECT_EQ(canvas.GetCharacterHeight(), dc->GetCharHeight()) << font.GetNativeFontInfoDesc();
            }
        }
    }
}

/*
 * Checks what the button draws by rendering it into a bitmap and reading pixels, so the frame is
 * never shown on screen. The fixture gives the parent panel a fixed background, which the tests
 * expect wherever the button draws nothing. Frames and faces are compared at exact positions,
 * labels by the extent of their ink with a small tolerance for glyph shapes. The remaining tests
 * check attributes and click events without rendering.
 */
#include "uikit/owner_drawn_button.h"

#include "tests/support/gui_test.h"
#include "uikit/fonts.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include <string>

namespace {

const wxColour background(100, 150, 200);

wxColour pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

std::string rgb(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
}

wxImage rendered(zvkButton* button)
{
    wxBitmap bitmap(button->GetClientSize());
    {
        // The device context has to be gone before the bitmap is converted, because a bitmap
        // should not be read while it is still selected into one.
        wxMemoryDC dc(bitmap);
        button->Render(dc);
    }
    return bitmap.ConvertToImage();
}

wxBitmap solidBitmap(int width, int height, const wxColour& colour)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

// The rows holding any pixel other than the background, and the leftmost
// and rightmost such column of each band of rows.
struct Ink {
    std::vector<int> rows;
    // Both columns are inclusive, and -1 means that no ink was found.
    int left = -1;
    int right = -1;
};

// Scans from top up to but not including bottom. The rows come out in rising order, so front and
// back are the first and last inked row; empty rows between them are left out.
Ink inkIn(const wxImage& image, int top, int bottom)
{
    Ink ink;
    for (int y = top; y < bottom; ++y) {
        bool any = false;
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (pixel(image, x, y) == background)
                continue;
            any = true;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
        if (any)
            ink.rows.push_back(y);
    }
    return ink;
}

class OwnerDrawnButton : public testing::Test {
protected:
    void SetUp() override
    {
        frame.reset(new wxFrame(nullptr, wxID_ANY, "Buttons", wxPoint(100, 100), wxSize(300, 200)));
        panel = new wxPanel(frame.get());
        panel->SetBackgroundColour(background);
        panel->SetForegroundColour(*wxBLACK);
    }

    ScopedWindow<wxFrame> frame;
    wxPanel* panel = nullptr;
};

} // namespace

TEST_F(OwnerDrawnButton, FramesOnlyWhileHoveredOrPressed)
{
    const wxColour darkShadow = wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const wxColour b = background;
    // Pixels of a 24 x 24 button: outer and inner column at the left, at the
    // right, outer and inner row at the top and the bottom, the corners
    // top-right and bottom-left, and the middle.
    const struct {
        const char* what;
        unsigned style;
        bool hover;
        bool pressed;
        wxColour left, innerLeft, right, innerRight, top, innerTop, bottom, innerBottom, topRight, bottomLeft;
    } cases[] = {
        {"raised", zvkButton3DFrame, true, false, highlight, light, darkShadow, shadow, highlight, light, darkShadow,
         shadow, darkShadow, darkShadow},
        {"sunken", zvkButton3DFrame, false, true, darkShadow, shadow, highlight, light, darkShadow, shadow, highlight,
         light, highlight, highlight},
        {"flat hovered", zvkButtonFlatFrame, true, false, darkShadow, b, darkShadow, b, darkShadow, b, darkShadow, b,
         darkShadow, darkShadow},
        {"flat pressed", zvkButtonFlatFrame, false, true, darkShadow, b, darkShadow, b, darkShadow, b, darkShadow, b,
         darkShadow, darkShadow},
        {"idle", zvkButton3DFrame | zvkButtonFlatFrame, false, false, b, b, b, b, b, b, b, b, b, b},
    };
    // Raised is light at the top and left and dark at the bottom and right; sunken swaps them. The
    // two corners checked take the colour of the right and bottom edges. The flat frame is one
    // pixel wide, so the inner columns and rows show the background. The idle case has both styles
    // but neither hover nor press, so nothing is drawn.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* button = new zvkButton(panel, wxID_ANY, "", wxDefaultPosition, wxSize(24, 24), c.style);
        button->SetHover(c.hover);
        button->SetPressed(c.pressed);
        const wxImage image = rendered(button);
        EXPECT_EQ(rgb(pixel(image, 0, 12)), rgb(c.left));
        EXPECT_EQ(rgb(pixel(image, 1, 12)), rgb(c.innerLeft));
        EXPECT_EQ(rgb(pixel(image, 23, 12)), rgb(c.right));
        EXPECT_EQ(rgb(pixel(image, 22, 12)), rgb(c.innerRight));
        EXPECT_EQ(rgb(pixel(image, 12, 0)), rgb(c.top));
        EXPECT_EQ(rgb(pixel(image, 12, 1)), rgb(c.innerTop));
        EXPECT_EQ(rgb(pixel(image, 12, 23)), rgb(c.bottom));
        EXPECT_EQ(rgb(pixel(image, 12, 22)), rgb(c.innerBottom));
        EXPECT_EQ(rgb(pixel(image, 23, 0)), rgb(c.topRight));
        EXPECT_EQ(rgb(pixel(image, 0, 23)), rgb(c.bottomLeft));
        EXPECT_EQ(rgb(pixel(image, 12, 12)), rgb(b));
        button->Destroy();
    }
}

TEST_F(OwnerDrawnButton, FacesStretchToTheButtonUnlessNotScaled)
{
    const wxBitmap red = solidBitmap(16, 16, *wxRED);
    auto* scaled = new zvkButton(panel, wxID_ANY, "", wxDefaultPosition, wxSize(24, 24), 0);
    scaled->SetBitmap(red);
    const wxImage stretched = rendered(scaled);
    EXPECT_EQ(pixel(stretched, 0, 0), *wxRED);
    EXPECT_EQ(pixel(stretched, 23, 23), *wxRED);

    // Unscaled, a 16 pixel face in 24 pixels starts at (24 - 16) / 2 = 4 and ends at 19, so 3 and
    // 20 are the first pixels outside it. Pressed, it covers 5 to 20.
    auto* centred = new zvkButton(panel, wxID_ANY, "", wxDefaultPosition, wxSize(24, 24), zvkButton3DFrame);
    centred->SetBitmap(red, false);
    const wxImage idle = rendered(centred);
    EXPECT_EQ(pixel(idle, 3, 3), background);
    EXPECT_EQ(pixel(idle, 4, 4), *wxRED);
    EXPECT_EQ(pixel(idle, 19, 19), *wxRED);
    EXPECT_EQ(pixel(idle, 20, 20), background);
    // Pressed, the face moves one pixel right and down.
    centred->SetPressed(true);
    const wxImage pressed = rendered(centred);
    EXPECT_EQ(pixel(pressed, 4, 4), background);
    EXPECT_EQ(pixel(pressed, 5, 5), *wxRED);
    EXPECT_EQ(pixel(pressed, 20, 20), *wxRED);

    // A size left at -1 is 20.
    EXPECT_EQ(zvkButton(panel, wxID_ANY).GetSize(), wxSize(20, 20));
}

TEST_F(OwnerDrawnButton, LabelsAreCentredLineByLine)
{
    auto* button = new zvkButton(panel, wxID_ANY, "Play", wxDefaultPosition, wxSize(100, 60), 0);
    const Ink one = inkIn(rendered(button), 0, 60);
    ASSERT_FALSE(one.rows.empty());
    // Columns run from 0 to 99, so the first and last column of centred ink add up to 99, for
    // example 40 and 59. Rows work the same way with 59.
    EXPECT_NEAR(one.left + one.right, 99, 3);
    EXPECT_NEAR(one.rows.front() + one.rows.back(), 59, 4);

    // A trailing line feed adds no empty line.
    button->SetLabel(std::string("Play\n"));
    const Ink trailing = inkIn(rendered(button), 0, 60);
    EXPECT_EQ(trailing.rows, one.rows);
    EXPECT_EQ(trailing.left, one.left);

    // Two lines: one above the middle, one below, each centred.
    button->SetLabel(std::string("Play\nStop it"));
    const wxImage two = rendered(button);
    const Ink upper = inkIn(two, 0, 30);
    const Ink lower = inkIn(two, 30, 60);
    ASSERT_FALSE(upper.rows.empty());
    ASSERT_FALSE(lower.rows.empty());
    EXPECT_NEAR(upper.left + upper.right, 99, 3);
    EXPECT_NEAR(lower.left + lower.right, 99, 3);
    // The second line is wider, so it must start further left if each line is centred on its own.
    EXPECT_LT(lower.left, upper.left);
    EXPECT_NEAR(upper.rows.front() + lower.rows.back(), 59, 4);
}

TEST_F(OwnerDrawnButton, StyleThirtyTwoIsTheThreeDFrameInBoldUnderlined)
{
    // A button on the stack is destroyed before the fixture's frame and removes itself from the
    // panel.
    zvkButton button(panel, wxID_ANY, "Play", wxDefaultPosition, wxDefaultSize, 32);
    // 32 is not kept as a style bit: it is turned into the frame style plus the font attributes
    // checked below.
    EXPECT_EQ(button.GetButtonStyle(), zvkButton3DFrame);
    EXPECT_EQ(button.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(button.GetFont().GetUnderlined());
    EXPECT_EQ(button.GetName(), "zvk_button");
    EXPECT_EQ(button.GetBackgroundColour(), background);
}

TEST_F(OwnerDrawnButton, DisabledShowsTheEmbossedFaceWithoutFrame)
{
    wxImage picture(20, 20, false);
    picture.SetRGB(wxRect(0, 0, 20, 20), 255, 255, 255);
    picture.SetRGB(wxRect(5, 5, 10, 10), 0, 0, 0);
    auto* button = new zvkButton(panel, wxID_ANY, "", wxDefaultPosition, wxSize(20, 20), zvkButton3DFrame);
    button->SetBitmap(wxBitmap(picture));
    // Hovering would bring up the frame, so its absence below is due to the disabled state.
    button->SetHover(true);
    // Enable reports whether the state changed, hence true and then false.
    EXPECT_TRUE(button->Enable(false));
    EXPECT_FALSE(button->Enable(false));
    const wxImage image = rendered(button);
    EXPECT_EQ(pixel(image, 0, 10), background) << "no frame";
    EXPECT_EQ(pixel(image, 3, 3), background) << "the white is transparent";
    // The black square covers 5 to 14 and appears in the shadow colour. The highlight shows one
    // pixel further right and down, so (15, 15) is lit although it lies outside the square.
    EXPECT_EQ(pixel(image, 10, 10), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    EXPECT_EQ(pixel(image, 15, 15), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
}

TEST_F(OwnerDrawnButton, ADoubleClickIsASecondClick)
{
    zvkButton button(panel, wxID_ANY);
    int clicks = 0;
    button.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    wxMouseEvent doubleClick(wxEVT_LEFT_DCLICK);
    // No press or release comes first, so the one click counted stems from this event alone. In a
    // real double click the first click has its own press and release before it.
    button.GetEventHandler()->ProcessEvent(doubleClick);
    EXPECT_EQ(clicks, 1);
}

/*
 * Checks the size, colours, drawing and keyboard handling of zvkAdvancedButton and the factories
 * that build it. Size and colour tests only construct buttons on the fixture's panel and read
 * their properties. Drawing tests show the frame first, then probe pixels of a screenshot, with a
 * background whose colour is known. Hovering is simulated by events sent to the button, while the
 * real pointer is parked elsewhere; the keyboard test instead sends real key strokes and so needs
 * a dialog with the focus.
 */
#include "uikit/advanced_button.h"

#include "tests/support/gui_test.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/buttons.h"
#include "uikit/fonts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <string>

namespace {

std::string rgb(const wxColour& colour)
{
    // Gives text such as "rgb(90, 100, 110)", so a failed comparison prints readable numbers.
    return colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
}

wxColour pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Stops at the first pixel that differs; an image without pixels passes.
bool allPixelsAre(const wxImage& image, const wxColour& colour)
{
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (pixel(image, x, y) != colour)
                return false;
        }
    }
    return true;
}

wxBitmap solidBitmap(int width, int height, const wxColour& colour)
{
    // The image is not cleared first, because SetRGB fills every pixel.
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

// Handled synchronously: when this returns the button has already reacted. The position is
// relative to the window, and the real pointer does not move.
void sendMouse(wxWindow* window, wxEventType type, const wxPoint& position)
{
    wxMouseEvent event(type);
    event.SetPosition(position);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

class AdvancedButton : public testing::Test {
protected:
    void SetUp() override
    {
        // Asks for the area from 100,100 to 500,400, which keeps clear of the pointer's resting
        // place at 1000,740.
        frame.reset(new wxFrame(nullptr, wxID_ANY, "Buttons", wxPoint(100, 100), wxSize(400, 300)));
        // The real pointer stays away from the windows of the test.
        wxUIActionSimulator().MouseMove(1000, 740);
        panel = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
    }

    void showAndWait()
    {
        frame->Show();
        // Being shown is not enough: the wait also lasts until the panel's screen position has
        // reached the frame's requested x of 100. The assertion only leaves this helper, not the
        // test that called it.
        ASSERT_TRUE(WaitFor([this] { return panel->IsShownOnScreen() && panel->GetScreenPosition().x >= 100; }));
    }

    ScopedWindow<wxFrame> frame;
    // Owned by the frame, which destroys it.
    wxPanel* panel = nullptr;
};

} // namespace

TEST_F(AdvancedButton, BestSizeFromFrameMarginsBitmapAndLabel)
{
    // The frame is 3 wide for the default flat border of 2, 2 for the themed
    // one; the margins are 1.
    const wxBitmap bitmap = solidBitmap(32, 24, *wxRED);
    const auto best = [&](const std::string& label, const wxBitmap& picture, unsigned style) {
        // The button is a temporary that leaves the panel at the end of the statement, so the
        // measurements do not pile up children.
        return zvkAdvancedButton(panel, wxID_ANY, label, picture, style).GetBestSize();
    };
    for (const unsigned frameStyle : {0u, zvkAdvancedButton3DFrame}) {
        SCOPED_TRACE(frameStyle);
        // Frame and margin on both sides: (3 + 1) * 2 = 8 for the flat button, (2 + 1) * 2 = 6 for
        // the themed one.
        const int c = frameStyle ? 6 : 8;
        const wxSize empty = best("", wxNullBitmap, frameStyle);
        const wxSize text = best("Label", wxNullBitmap, frameStyle);
        // A label keeps 2 pixels free on each side; an empty one is one line
        // high and has no width.
        const int labelWidth = text.x - c;
        const int labelHeight = text.y - c;
        EXPECT_EQ(empty, wxSize(c, labelHeight - 4 + c));
        EXPECT_GT(labelWidth, 4);

        // Stacked, the heights add up with 1 pixel between picture and label, and the wider of the
        // two sets the width. Side by side the roles of width and height swap.
        EXPECT_EQ(best("Label", bitmap, frameStyle | zvkAdvancedButtonBitmapAbove),
                  wxSize(c + std::max(32, labelWidth), c + 24 + labelHeight + 1));
        EXPECT_EQ(best("Label", bitmap, frameStyle | zvkAdvancedButtonBitmapBelow),
                  wxSize(c + std::max(32, labelWidth), c + 24 + labelHeight + 1));
        EXPECT_EQ(best("Label", bitmap, frameStyle | zvkAdvancedButtonBitmapLeft),
                  wxSize(c + 32 + labelWidth + 1, c + std::max(24, labelHeight)));
        // Without a label there is no gap pixel either, but the height of a text line still counts
        // if it exceeds the picture's 24.
        EXPECT_EQ(best("", bitmap, frameStyle), wxSize(c + 32, c + std::max(24, labelHeight - 4)));
    }
    // A default size takes the best size; a given side stays.
    auto* sized = new zvkAdvancedButton(panel, wxID_ANY, "Label", wxNullBitmap, 0, wxPoint(5, 6), wxSize(-1, 50));
    EXPECT_EQ(sized->GetSize(), wxSize(sized->GetBestSize().x, 50));
    EXPECT_EQ(sized->GetPosition(), wxPoint(5, 6));
    EXPECT_EQ(sized->GetName(), "zvkButton");
}

TEST_F(AdvancedButton, ColoursDerivedFromTheBackground)
{
    const struct {
        wxColour background;
        wxColour border;
        wxColour label;
    } cases[] = {
        {{50, 60, 70}, {130, 140, 150}, *wxWHITE},
        {{100, 100, 50}, {180, 180, 130}, *wxWHITE},  // r + g + b = 250: lighter
        {{100, 100, 51}, {70, 70, 21}, *wxWHITE},     // 251: darker
        {{200, 10, 250}, {170, 0, 220}, *wxWHITE},    // clamped at 0
        {{166, 166, 167}, {136, 136, 137}, *wxWHITE}, // 499: still white
        {{166, 167, 167}, {136, 137, 137}, *wxBLACK}, // 500: black
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background.GetAsString().utf8_string());
        panel->SetBackgroundColour(c.background);
        // Created after the panel's colour is set, since the button takes its background from the
        // panel.
        zvkAdvancedButton button(panel, wxID_ANY, "Label", wxNullBitmap, 0);
        EXPECT_EQ(rgb(button.GetBackgroundColour()), rgb(c.background));
        EXPECT_EQ(rgb(button.GetLabelColour()), rgb(c.label));
        button.SetBorderFromBackground(4);
        EXPECT_EQ(button.GetBorderWidth(), 4);
        EXPECT_EQ(rgb(button.GetBorderColour()), rgb(c.border));
    }

    panel->SetBackgroundColour(wxColour(50, 60, 70));
    zvkAdvancedButton button(panel, wxID_ANY, "Label", wxNullBitmap, 0);
    button.SetBorderFromBackground(2);
    // Disabled colours lie halfway to the background: (50 + 130) / 2 = 90 for the border's red,
    // and (250 + 50) / 2 = 150 for the label's below.
    EXPECT_EQ(rgb(button.GetDisabledBorderColour()), "rgb(90, 100, 110)");
    button.SetLabelColour(wxColour(250, 0, 10));
    EXPECT_EQ(rgb(button.GetDisabledLabelColour()), "rgb(150, 30, 40)");
}

TEST_F(AdvancedButton, ABorderGrowsTheButtonToItsBestSizeButNeverShrinksIt)
{
    zvkAdvancedButton button(panel, wxID_ANY, "Label", wxNullBitmap, 0);
    const wxSize before = button.GetSize();
    button.SetBorder(6, *wxRED);
    // The default border is 2, so a border of 6 adds 4 pixels on each side, 8 in each direction.
    EXPECT_EQ(button.GetSize(), before + wxSize(8, 8));
    button.SetBorder(1, *wxRED);
    // The thinner border lowers the best size, but the button keeps the size it has grown to.
    EXPECT_EQ(button.GetSize(), before + wxSize(8, 8));
    EXPECT_LT(button.GetBestSize().x, button.GetSize().x);
}

TEST_F(AdvancedButton, FactoriesMakeTheHouseButtons)
{
    panel->SetBackgroundColour(wxColour(240, 240, 240));
    const wxSize houseSize = zvkGetButtonSize("OK", zvkGetDefaultFont());

    // The last argument asks for the house width. Only the width is raised to it; the height stays
    // that of the best size, as the comparison with the unfitted button shows.
    zvkAdvancedButton* fitted = zvkCreateAdvancedButton(panel, 5100, "OK", wxNullBitmap, zvkAdvancedButtonToggle,
                                                        wxPoint(10, 10), true);
    EXPECT_EQ(fitted->GetId(), 5100);
    EXPECT_EQ(fitted->GetButtonStyle(), zvkAdvancedButtonToggle | zvkAdvancedButtonHoverMode);
    EXPECT_EQ(fitted->GetBorderWidth(), 3);
    // The background's 240 * 3 = 720 is above 250, so the border is 30 darker: 210.
    EXPECT_EQ(fitted->GetBorderColour(), wxColour(210, 210, 210));
    EXPECT_EQ(fitted->hoverBorderColour, wxColour(255, 163, 0));
    zvkAdvancedButton* unfitted = zvkCreateAdvancedButton(panel, wxID_ANY, "OK", wxNullBitmap, zvkAdvancedButtonToggle);
    const wxSize unfittedSize = unfitted->GetSize();
    EXPECT_EQ(unfittedSize, unfitted->GetBestSize());
    // Makes sure the house width really exceeds the button's own, or the next check could not show
    // that fitting did anything.
    ASSERT_LT(unfittedSize.x, houseSize.x);
    EXPECT_EQ(fitted->GetSize(), wxSize(houseSize.x, unfittedSize.y));
    EXPECT_EQ(fitted->GetMinSize(), fitted->GetSize());
    // Asking for the house width has no effect on a button without a label.
    zvkAdvancedButton* empty = zvkCreateAdvancedButton(panel, wxID_ANY, "", wxNullBitmap, 0, wxDefaultPosition, true);
    EXPECT_EQ(empty->GetSize(), empty->GetBestSize());

    // The default style is a global shared with later tests in this process, so it is put back
    // right after use.
    const unsigned saved = zvkDefaultButtonStyle;
    zvkDefaultButtonStyle = zvkAdvancedButton3DFrame;
    // 0x28 is the given 0x08 joined with 0x20 from the default style.
    EXPECT_EQ(zvkCreateAdvancedButton(panel, wxID_ANY, "OK", wxNullBitmap, 0x08)->GetButtonStyle(), 0x28u);
    zvkDefaultButtonStyle = saved;

    const wxBitmap bitmap = solidBitmap(16, 16, *wxBLUE);
    zvkAdvancedButton* toggle = zvkCreateBitmapButton(panel, wxID_ANY, bitmap, true);
    // The toggle variant differs from the plain 0x30 below only by the added 0x80.
    EXPECT_EQ(toggle->GetButtonStyle(), 0xB0u);
    EXPECT_TRUE(toggle->GetBitmapLabel().IsSameAs(bitmap));
    EXPECT_EQ(zvkCreateBitmapButton(panel, wxID_ANY, bitmap, false)->GetButtonStyle(), 0x30u);
}

TEST_F(AdvancedButton, HoverModeShowsTheFrameOnlyWhereItSays)
{
    const wxColour background(200, 220, 240);
    panel->SetBackgroundColour(background);
    // Without label and bitmap a button without a frame is all background.
    auto* themed = new zvkAdvancedButton(panel, wxID_ANY, "", wxNullBitmap, 0x30, wxPoint(10, 10), wxSize(60, 30));
    auto* flat = new zvkAdvancedButton(panel, wxID_ANY, "", wxNullBitmap, 0x10, wxPoint(10, 60), wxSize(60, 30));
    auto* framed = new zvkAdvancedButton(panel, wxID_ANY, "", wxNullBitmap, 0x10, wxPoint(10, 110), wxSize(60, 30));
    framed->SetBorder(2, *wxRED);
    showAndWait();

    EXPECT_TRUE(allPixelsAre(SaveShot(themed, "advanced_button_themed_idle"), background));
    EXPECT_TRUE(allPixelsAre(SaveShot(flat, "advanced_button_flat_idle"), background));
    // A border colour shows even before the pointer comes.
    EXPECT_FALSE(allPixelsAre(SaveShot(framed, "advanced_button_framed_idle"), background));

    sendMouse(themed, wxEVT_ENTER_WINDOW, wxPoint(30, 15));
    sendMouse(flat, wxEVT_ENTER_WINDOW, wxPoint(30, 15));
    ASSERT_TRUE(themed->IsHovered());
    ASSERT_TRUE(flat->IsHovered());
    EXPECT_FALSE(allPixelsAre(SaveShot(themed, "advanced_button_themed_hover"), background));
    // Hovering alone draws nothing on a flat button; it needs a hover border colour, which is set
    // next.
    EXPECT_TRUE(allPixelsAre(SaveShot(flat, "advanced_button_flat_hover"), background));
    flat->hoverBorderColour = *wxRED;
    // x = 30 is the middle of the 60 pixel width, and row 1 lies within the top border.
    EXPECT_EQ(pixel(SaveShot(flat, "advanced_button_flat_hover_border"), 30, 1), *wxRED);
}

// The theme's frame keeps its padding around the content; a label at the
// button's best size reaches into it, and must still stand on the button's
// own colour, not half on the theme's face.
TEST_F(AdvancedButton, AThemedButtonsOwnColourLiesUnderItsWholeLabel)
{
    const wxColour face(236, 233, 216);
    // No size is given, so the button takes its best size, the tight case in which the label
    // reaches into the theme's padding.
    auto* button = new zvkAdvancedButton(panel, wxID_ANY, "Noise filter...", wxNullBitmap, zvkAdvancedButton3DFrame,
                                         wxPoint(10, 10));
    button->SetBackgroundColour(face);
    button->SetLabelColour(*wxBLACK);
    showAndWait();

    const wxImage shot = SaveShot(button, "advanced_button_themed_own_colour");
    ASSERT_TRUE(shot.IsOk());
    // Two bounding boxes: one round the pixels of exactly the button's colour, the other round the
    // dark pixels of the label. The label stands wholly on the colour when the first box contains
    // the second.
    wxRect coloured;
    wxRect ink;
    for (int y = 0; y < shot.GetHeight(); ++y) {
        for (int x = 0; x < shot.GetWidth(); ++x) {
            const wxColour shown = pixel(shot, x, y);
            if (shown == face)
                coloured.Union(wxRect(x, y, 1, 1));
            else if (shown.Red() + shown.Green() + shown.Blue() < (face.Red() + face.Green() + face.Blue()) / 2)
                ink.Union(wxRect(x, y, 1, 1));
        }
    }
    // Without any ink the containment check would say nothing about the label.
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(coloured.Contains(ink)) << rgb(face) << " at " << coloured.x << "," << coloured.y << " "
                                        << coloured.width << "x" << coloured.height << ", label at " << ink.x << ","
                                        << ink.y << " " << ink.width << "x" << ink.height;
}

TEST_F(AdvancedButton, ADisabledBitmapWithoutItsDisabledFormIsWashedOut)
{
    const wxColour background(200, 220, 240);
    panel->SetBackgroundColour(background);
    auto* button = new zvkAdvancedButton(panel, wxID_ANY, "", solidBitmap(10, 10, *wxRED), 0, wxPoint(10, 10),
                                         wxSize(40, 40));
    // Removes the disabled picture, so the button must produce the disabled look itself when it
    // paints.
    button->SetBitmapDisabled(wxNullBitmap);
    showAndWait();
    // The 10 x 10 picture sits in the middle of the 40 x 40 button, so 20,20 falls inside it.
    EXPECT_EQ(pixel(SaveShot(button, "advanced_button_enabled_bitmap"), 20, 20), *wxRED);
    button->Disable();
    // The bitmap ORed with the brush last used: the background's.
    EXPECT_EQ(pixel(SaveShot(button, "advanced_button_disabled_bitmap"), 20, 20), wxColour(255, 220, 240));

    // An out-of-range threshold changes nothing; a valid one derives the
    // disabled bitmap again.
    button->SetDisabledThreshold(256, false);
    // 256 is one more than a channel value can be, so the call is ignored and the removed picture
    // stays absent.
    EXPECT_FALSE(button->GetBitmapDisabled().IsOk());
    button->SetDisabledThreshold(100, false);
    EXPECT_TRUE(button->GetBitmapDisabled().IsOk());
}

TEST_F(AdvancedButton, ReturnAndSpaceClickTheFocusedButtonOnce)
{
    ScopedWindow<wxDialog> dialog(new wxDialog(nullptr, wxID_ANY, "Keys", wxPoint(100, 100), wxSize(300, 200)));
    auto* defaultButton = new wxButton(dialog.get(), wxID_OK, "OK", wxPoint(10, 10));
    // With a default item in the dialog, Return would normally press that one; the test needs it
    // to show that the focused button takes the key first.
    dialog->SetDefaultItem(defaultButton);
    auto* button = new zvkAdvancedButton(dialog.get(), wxID_ANY, "Press", wxNullBitmap, 0, wxPoint(10, 60));
    auto* unfocusable = new zvkAdvancedButton(dialog.get(), wxID_ANY, "No focus", wxNullBitmap,
                                              zvkAdvancedButtonNoFocus, wxPoint(10, 110));
    int clicks = 0;
    int defaultClicks = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    defaultButton->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++defaultClicks; });
    dialog->Show();
    ASSERT_TRUE(WaitFor([&] { return button->IsShownOnScreen(); }));

    EXPECT_TRUE(button->AcceptsFocusFromKeyboard());
    EXPECT_FALSE(unfocusable->AcceptsFocusFromKeyboard());
    button->SetFocus();
    // The simulator types into whatever has the focus, so no key may be sent before the button has
    // it.
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == button; }));
    wxUIActionSimulator simulator;
    simulator.Char(WXK_RETURN);
    // Each key is waited for separately, so a click is known to come from Return before Space is
    // sent.
    EXPECT_TRUE(WaitFor([&] { return clicks > 0; }));
    simulator.Char(WXK_SPACE);
    EXPECT_TRUE(WaitFor([&] { return clicks > 1; }));
    // Gives a surplus click time to arrive, as the waits above end at the first one and would miss
    // it.
    Settle();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(defaultClicks, 0);
}

/*
 * Checks labels that draw marked-up text: how they choose their size, pass fonts and colours on,
 * let the parent show through, hand clicks to the parent and stay out of the Tab order. Sizes and
 * colours are read from the controls directly. What is drawn is judged from pictures of the parent
 * window, where single pixels or the extent of dark pixels are compared with positions worked out
 * from the layout.
 */
#include "uikit/static_text.h"

#include "tests/support/gui_test.h"
#include "uikit/markup_escape.h"
#include "uikit/static_bitmap.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

const std::string longText =
    "A label long enough to wrap at two hundred pixels, so that it takes more than one line of text";

wxColour pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Dark enough to belong to a letter: the three channels average below 160. Pure red at 200 has the
// sum 200 and counts as ink, white with 765 does not.
bool isInk(const wxColour& colour)
{
    return colour.Red() + colour.Green() + colour.Blue() < 3 * 160;
}

// The left and right ends of the ink in a band of rows of a picture.
std::pair<int, int> inkSpan(const wxImage& image, const wxRect& band)
{
    // Both ends start just outside the band on the opposite side, so the first ink pixel replaces
    // both. A band without ink returns left greater than right.
    int left = band.GetRight() + 1;
    int right = band.x - 1;
    // GetBottom() and GetRight() name the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = band.y; y <= band.GetBottom(); ++y) {
        for (int x = band.x; x <= band.GetRight(); ++x) {
            if (isInk(pixel(image, x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

} // namespace

TEST(StaticText, TakesItsTextsSizeOrTheSizeGiven)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Sizes"));
    // A zero in the size means "measure this side". With (0, 0) the text stays on one line, with
    // (200, 0) it wraps at 200 and takes the height it needs, and with (200, 50) nothing is
    // measured.
    auto* natural = new zvkStaticText(frame.get(), wxID_ANY, longText, 0, wxSize(0, 0));
    auto* defaulted = new zvkStaticText(frame.get(), wxID_ANY, longText);
    auto* wrapped = new zvkStaticText(frame.get(), wxID_ANY, longText, 0, wxSize(200, 0));
    auto* fixed = new zvkStaticText(frame.get(), wxID_ANY, longText, 0, wxSize(200, 50));

    const wxSize naturalSize = natural->GetSize();
    EXPECT_EQ(naturalSize, natural->GetTextSize(0, 0));
    EXPECT_GT(naturalSize.x, 200);
    EXPECT_EQ(defaulted->GetSize(), naturalSize);
    EXPECT_EQ(wrapped->GetSize().x, 200);
    EXPECT_GE(wrapped->GetSize().y, 2 * naturalSize.y);
    EXPECT_EQ(fixed->GetSize(), wxSize(200, 50));

    // Refitting measures for the hints, not for the first size.
    wrapped->SetText("Short", true);
    EXPECT_EQ(wrapped->GetSize(), wrapped->GetTextSize(0, 0));
    EXPECT_LT(wrapped->GetSize().x, 200);
    // The label is now only as wide as "Short". The hint is what makes the next refit wrap at 200
    // again.
    wrapped->bestWidthHint = 200;
    wrapped->SetText(longText, true);
    EXPECT_EQ(wrapped->GetSize(), wxSize(200, wrapped->GetTextSize(200, 0).y));
    EXPECT_EQ(wrapped->GetText(), longText);
}

TEST(StaticText, FontAndColourSettersReachTheText)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Fonts"));
    auto* label = new zvkStaticText(frame.get(), wxID_ANY, "Size", 0, wxSize(0, 0));
    const wxSize before = label->GetSize();
    EXPECT_TRUE(label->SetFontSize(label->GetFontSize() + 10, true, false));
    EXPECT_GT(label->GetSize().y, before.y);
    EXPECT_EQ(label->GetFont().GetPointSize(), label->GetFontSize());
    EXPECT_TRUE(label->SetForegroundColour(*wxRED, false));
    // The label draws through its text box, so a colour set on the window has to arrive there as
    // well.
    EXPECT_EQ(label->GetTextBox().GetColour(), *wxRED);
    EXPECT_TRUE(label->SetBackgroundColour(*wxGREEN, false));
    EXPECT_EQ(label->GetTextBox().GetBackground().GetColour(), *wxGREEN);
    EXPECT_EQ(label->GetBackgroundColour(), *wxGREEN);
}

TEST(StaticText, ATransparentLabelShowsTheParent)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Transparent", wxPoint(0, 0), wxSize(300, 120)));
    auto* parent = new zvkPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(300, 120));
    const wxColour blue(0, 0, 160);
    parent->SetBackgroundColour(blue);
    parent->SetForegroundColour(*wxWHITE);
    // Green stripes that only the parent paints.
    parent->Bind(wxEVT_PAINT, [parent, blue](wxPaintEvent&) {
        // A paint handler has to create a wxPaintDC, which also marks the area as painted. Stripes
        // start at each multiple of 20 and are 10 wide, so x is green where x % 20 is below 10.
        wxPaintDC dc(parent);
        dc.SetBackground(wxBrush(blue));
        dc.Clear();
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxGREEN_BRUSH);
        for (int x = 0; x < 300; x += 20)
            dc.DrawRectangle(x, 0, 10, 120);
    });
    auto* transparent = new zvkStaticText(parent, wxID_ANY, "Text", 0, wxSize(100, 40), true, true);
    // The labels cover x from 10 to 109, at y from 10 to 49 and from 70 to 109. The pixels checked
    // at x = 95 and 105 thus lie inside them.
    transparent->Move(10, 10);
    auto* opaque = new zvkStaticText(parent, wxID_ANY, "Text", 0, wxSize(100, 40), true, false);
    opaque->Move(10, 70);
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return opaque->IsShownOnScreen(); }));

    const wxImage shot = SaveShot(parent, "static_text_transparent");
    ASSERT_TRUE(shot.IsOk());
    // Right of the text: a stripe through the transparent label, the
    // label's own background through the other.
    EXPECT_EQ(pixel(shot, 105, 40), *wxGREEN);
    EXPECT_EQ(pixel(shot, 105, 100), blue);
    // 95 % 20 is 15, a gap between stripes, where the parent is blue too. Here both labels have to
    // look the same.
    EXPECT_EQ(pixel(shot, 95, 40), blue);
    EXPECT_EQ(pixel(shot, 95, 100), blue);
}

TEST(StaticText, AClickOnALabelReachesTheParentAtTheSameScreenPoint)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Click", wxPoint(0, 0), wxSize(300, 200)));
    auto* parent = new zvkPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    auto* label = new zvkStaticText(parent, wxID_ANY, "Click here", 0, wxSize(120, 40));
    label->Move(50, 60);
    frame->Show();
    // The label sits at (50, 60) in its parent, so a screen position of (0, 0) means that the
    // window has not been placed yet. A click aimed from that position would miss.
    ASSERT_TRUE(WaitFor([&] { return label->IsShownOnScreen() && label->GetScreenPosition() != wxPoint(0, 0); }));
    Settle();

    wxPoint seen(-1, -1);
    parent->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) { seen = event.GetPosition(); });
    // The point (30, 20) in the label is (50 + 30, 60 + 20) = (80, 80) in the parent. An event
    // handed on without translating its position would still say (30, 20).
    const wxPoint screenPoint = label->ClientToScreen(wxPoint(30, 20));
    wxUIActionSimulator simulator;
    simulator.MouseMove(screenPoint);
    simulator.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return seen != wxPoint(-1, -1); }));
    EXPECT_EQ(parent->ClientToScreen(seen), screenPoint);
    EXPECT_EQ(seen, wxPoint(80, 80));
    // Taking the focus on a click would pull it away from the control the user was typing in.
    EXPECT_NE(wxWindow::FindFocus(), label);
}

TEST(StaticText, TabSkipsLabelsAndStaticBitmaps)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Tab", wxPoint(0, 0), wxSize(400, 100)));
    auto* panel = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(400, 100));
    // Tab follows the order of creation. The label and the bitmap are created between the two
    // buttons, so one Tab from the first would stop at them if they took the focus.
    auto* first = new wxButton(panel, wxID_ANY, "First", wxPoint(0, 0));
    auto* label = new zvkStaticText(panel, wxID_ANY, "Label", 0, wxSize(60, 30));
    label->Move(100, 0);
    auto* bitmap = new zvkStaticBitmap(panel, 0, wxID_ANY, wxPoint(170, 0), wxSize(30, 30));
    auto* second = new wxButton(panel, wxID_ANY, "Second", wxPoint(210, 0));
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return second->IsShownOnScreen(); }));

    EXPECT_FALSE(label->AcceptsFocusFromKeyboard());
    EXPECT_FALSE(bitmap->AcceptsFocusFromKeyboard());
    wxUIActionSimulator simulator;
    simulator.MouseMove(first->GetScreenRect().GetPosition() + wxPoint(5, 5));
    first->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == first; }));
    simulator.Char(WXK_TAB);
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == second; }));
    EXPECT_NE(wxWindow::FindFocus(), label);
    EXPECT_NE(wxWindow::FindFocus(), bitmap);
}

TEST(StaticText, LabelsOnACardReadAsTheirMarkupSays)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Labels", wxPoint(0, 0), wxSize(560, 560)));
    auto* outside = new zvkPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(560, 560));
    const wxColour outsideColour(190, 200, 215);
    outside->SetBackgroundColour(outsideColour);
    auto* card = new zvkPanel(outside, wxID_ANY, wxPoint(20, 20), wxSize(520, 520));
    card->SetBackgroundColour(*wxWHITE);
    card->drawFrame = true;
    card->frameRadius = 10;
    card->framePen = wxPen(wxColour(110, 120, 140), 1);

    const int width = 480;
    const std::string paragraph =
        "Each subject file lists the captures of one subject, with the file sets of every capture and the "
        "fingers they show; the gallery shows them side by side.";
    // The folder path contains a "~", the character that starts markup. It is escaped so that it
    // is shown as a letter instead of being read as a tag.
    struct Label {
        std::string text;
        unsigned flags;
    } labels[] = {
        {"~BP(+2)~QZR-images loaded from folder:~#~ ~NI~" + zvkMarkupEscape("/home/user/QZR~data/2024-05") + "~#~", 0},
        {"~BU~Wrapped~#~ " + paragraph, 0},
        {"~BU~Justified~#~ " + paragraph, zvkMarkupJustify},
        {"~BU~Centred~#~ " + paragraph, zvkMarkupAlignCentre},
        // Right alignment counts every gap as a space of the label's font: a
        // bold word would push the line's end past the edge.
        {"~U~Right-aligned~#~ " + paragraph, zvkMarkupAlignRight},
        {"~C(200,0,0)~red~#~ ~C(0,128,0)~green~#~ ~C(0,0,200)~blue~#~ ~P(+4)~larger~#~ ~I~italic~#~ ~S~slanted~#~ "
         "~U~underlined~#~\n\n\tafter an empty line and a tab",
         0},
    };
    std::vector<zvkStaticText*> texts;
    int y = 20;
    for (const Label& label : labels) {
        // The width is fixed and the height left to the text, so the size is known right after
        // construction. The next label is placed from it, 16 pixels below.
        auto* text = new zvkStaticText(card, wxID_ANY, label.text, label.flags, wxSize(width, 0), true, true);
        text->Move(20, y);
        y += text->GetSize().y + 16;
        texts.push_back(text);
    }
    // The card is 520 high. Labels running past its end would be cut off in the picture.
    ASSERT_LE(y, 520);
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return texts.back()->IsShownOnScreen(); }));

    const wxImage shot = SaveShot(outside, "static_text_labels");
    ASSERT_TRUE(shot.IsOk());
    // Pixel (20, 20) is the card's own corner. With a frame radius of 10 it lies outside the
    // rounded edge, so the colour around the card must show there.
    EXPECT_EQ(pixel(shot, 20, 20), outsideColour) << "the card's corner";
    // The first line of each paragraph: left-aligned and wrapped lines start
    // at the left edge, justified ones reach both edges, centred and
    // right-aligned ones leave room on one or both sides. The last glyph's
    // ink may end a little before its advance.
    const auto firstLine = [&](int index) {
        // The label's rectangle is relative to the card, which itself stands at (20, 20) in the
        // picture. Adding 20 to both coordinates converts it, and 12 rows are enough for the first
        // line.
        const wxRect rect = texts[index]->GetRect();
        return inkSpan(shot, wxRect(20 + rect.x, 20 + rect.y, rect.width, 12));
    };
    // The card's offset of 20 plus the label's 20 gives 40. The last column inside is 40 + 480 - 1
    // = 519.
    const int left = 40;
    const int right = 40 + width - 1;
    const int bearing = 2;
    EXPECT_LE(firstLine(1).first, left + 1);
    EXPECT_LE(firstLine(2).first, left + 1);
    EXPECT_GE(firstLine(2).second, right - bearing);
    // Centred text must keep clear of both edges, whereas the right-aligned line below may leave
    // room on the left alone.
    EXPECT_GT(firstLine(3).first, left + 2);
    EXPECT_LT(firstLine(3).second, right - 2);
    EXPECT_GT(firstLine(4).first, left + bearing);
    EXPECT_GE(firstLine(4).second, right - bearing);
}

/*
 * Checks the choice of fonts, the measuring of text and the sizing of buttons, which build on one
 * another. The default font is the system font, made smaller when its text is taller than 13
 * pixels; text is measured in it, and buttons get their size from those extents. The shrink loop
 * runs over made-up height functions and so gives the same results everywhere, while the other
 * tests compare with the fonts of the machine they run on.
 */
#include "uikit/fonts.h"

#include "tests/support/gui_test.h"
#include "uikit/buttons.h"
#include "uikit/text_extent.h"
#include "uikit/wx_string.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <algorithm>
#include <functional>

TEST(Fonts, ShrinkLoopOverAFakeMeasurer)
{
    // Heights by point size, as a font would measure "Gg".
    const struct {
        const char* what;
        int startSize;
        std::function<int(int)> heightAt;
        // The size at which the loop ends. From 13 with size + 3 the heights run 16, 15, 14, 13,
        // which ends it at 10. In the third case 10 and 9 both measure 18, so it ends at 9, the
        // second of the pair. With 20 throughout it ends at 10, not 11, so the height at the
        // starting size does not count as the first of a pair.
        int expectedSize;
    } cases[] = {
        {"13 pixels are kept", 10, [](int size) { return size + 3; }, 10},
        {"16 pixels shrink until 13", 13, [](int size) { return size + 3; }, 10},
        {"two sizes in a row measuring alike stop it", 12, [](int size) { return size >= 11 ? 2 * size : 18; }, 9},
        {"a plateau right at the start", 12, [](int) { return 20; }, 10},
        {"never below 1 point", 5, [](int size) { return 100 + size; }, 1},
    };
    for (const auto& c : cases) {
        const auto heightAt = [&](int size) {
            EXPECT_GE(size, 1) << c.what;
            return c.heightAt(size);
        };
        EXPECT_EQ(zvkShrinkPointSize(c.startSize, 13, heightAt), c.expectedSize) << c.what;
    }
}

TEST(Fonts, HouseFonts)
{
    const wxFont defaultFont = zvkGetDefaultFont();
    ASSERT_TRUE(defaultFont.IsOk());
    const wxFont systemFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    EXPECT_LE(defaultFont.GetPointSize(), systemFont.GetPointSize());
    EXPECT_EQ(defaultFont.GetFaceName(), systemFont.GetFaceName());
    // What to expect depends on the machine: a system font that is low enough must be taken
    // unchanged, and a taller one must have lost at least a point.
    if (zvkGetTextHeight("Gg", systemFont) <= 13) {
        EXPECT_EQ(defaultFont, systemFont);
    } else {
        EXPECT_LT(defaultFont.GetPointSize(), systemFont.GetPointSize());
    }

    const wxFont standard = zvkGetStandardFont();
    EXPECT_EQ(standard.GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_EQ(standard.GetPointSize(), defaultFont.GetPointSize());
    EXPECT_EQ(standard.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(standard.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_FALSE(standard.GetUnderlined());

    const wxFont bold = zvkGetBoldFont();
    EXPECT_EQ(bold.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(bold.GetPointSize(), defaultFont.GetPointSize());
    EXPECT_EQ(bold.GetFaceName(), defaultFont.GetFaceName());
    // Callers get copies: changing one leaves the cache alone.
    wxFont copy = zvkGetBoldFont();
    copy.SetWeight(wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(zvkGetBoldFont().GetWeight(), wxFONTWEIGHT_BOLD);
}

TEST(TextExtent, LinesAndEmptyLines)
{
    const wxFont font = zvkGetDefaultFont();
    const wxSize w = zvkGetTextExtent("w", font);
    const int heightOfW = zvkGetTextHeight("W", font);
    ASSERT_GT(w.x, 0);
    ASSERT_GT(w.y, 0);
    EXPECT_EQ(zvkGetTextExtent("", font), wxSize(0, heightOfW));
    EXPECT_EQ(zvkGetTextExtent("w\n", font), wxSize(w.x, 2 * w.y));
    EXPECT_EQ(zvkGetTextExtent("\n\nw", font), wxSize(w.x, 2 * heightOfW + w.y));
    EXPECT_EQ(zvkGetTextExtent("w\nwww\nw", font), wxSize(zvkGetTextWidth("www", font), 3 * w.y));
    // UTF-8 text is measured as text, not as bytes.
    EXPECT_EQ(zvkGetTextWidth("\xD0\x96", font), zvkGetTextWidth(zvkToStdString(wxString(wxUniChar(0x416))), font));
    EXPECT_LT(zvkGetTextWidth("\xD0\x96", font), 2 * zvkGetTextWidth("W", font) + 2);
}

TEST(Buttons, SizeFitsTheLabelButNeverBelowTheStandard)
{
    const wxFont font = zvkGetDefaultFont();
    const wxSize standard = wxButton::GetDefaultSize();
    for (const char* label : {"", "OK", "A", "A label much longer than any standard button would be"}) {
        const wxSize size = zvkGetButtonSize(label, font);
        const wxSize extent = zvkGetTextExtent(label, font);
        // The label gets 20 pixels more in width and 5 in height, and each is raised to the
        // standard on its own. With a standard of 85 by 30, a label of 50 by 17 gives 85 by 30,
        // and one of 300 by 17 gives 320 by 30.
        EXPECT_EQ(size.x, std::max(extent.x + 20, standard.x)) << label;
        EXPECT_EQ(size.y, std::max(extent.y + 5, standard.y)) << label;
    }
    EXPECT_GT(zvkGetButtonSize("A label much longer than any standard button would be", font).x, standard.x);
}

TEST(Buttons, CreatedButtonHasTheHouseFontAndSize)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Buttons"));
    wxButton* button = zvkCreateButton(frame.get(), 1234, "Кнопка", wxPoint(5, 6));
    EXPECT_EQ(button->GetId(), 1234);
    // The Cyrillic label passes through a wxString and must come back as the same UTF-8 bytes.
    EXPECT_EQ(zvkToStdString(button->GetLabel()), "Кнопка");
    EXPECT_EQ(button->GetName(), "button");
    EXPECT_EQ(button->GetFont(), zvkGetDefaultFont());
    EXPECT_EQ(button->GetPosition(), wxPoint(5, 6));
    EXPECT_EQ(button->GetSize(), zvkGetButtonSize("Кнопка", zvkGetDefaultFont()));
}

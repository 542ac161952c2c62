/*
 * Checks how unsigned, signed and real number fields turn typed text into a limited value, and how
 * stepping changes it. The typing tests pass text through Edit and compare what the field shows
 * afterwards. The stepping tests use synthetic spin events, direct calls or real pointer clicks,
 * and read the fixture's event log, where a field appears under its window name. The last test
 * repeats display and entry with a decimal comma.
 */
#include "uikit/numeric_text_ctrl.h"

#include "tests/support/locale_probe.h"
#include "tests/uikit/entry_field_fixture.h"

#include <wx/spinbutt.h>

#include <algorithm>
#include <clocale>
#include <cmath>

namespace {

// An arrow of the spin button, sent as the button sends it.
void spin(wxSpinButton* button, bool up)
{
    wxSpinEvent event(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, button->GetId());
    event.SetEventObject(button);
    button->HandleWindowEvent(event);
}

} // namespace

class NumericTextCtrlTest : public EntryFieldTest { };

TEST_F(NumericTextCtrlTest, UnsignedFieldsShowTheLimitedValueWhenLeft)
{
    auto* field = new zvkULongTextCtrl(panel, wxID_ANY);
    // The larger limit comes first here, yet 20000 must still end at 10000 and 0 at 1, so the
    // order of the arguments does not matter.
    field->SetRange(10000, 1);
    field->SetDefault(1);
    auto* hex = new zvkULongTextCtrl(panel, wxID_ANY, zvkTextCtrl::Hexadecimal);
    auto* other = new zvkTextCtrl(panel, wxID_ANY);
    Show();

    // Too large a number goes to the upper limit, while text such as 12ab gives the default.
    // 4294967296 is 2 to the 32nd; cut to 32 bits it would be 0 and show 1, so 10000 proves that
    // it is limited first. The x in 0x10 is no hexadecimal digit, which rejects the whole text.
    const struct {
        zvkULongTextCtrl* field;
        const char* typed;
        const char* shown;
        std::uint32_t value;
    } cases[] = {
        {field, "20000", "10000", 10000},
        {field, "", "1", 1},
        {field, "0", "1", 1},
        {field, "00042", "42", 42},
        {field, "4294967296", "10000", 10000},
        {field, "12ab", "1", 1},
        {field, "-5", "1", 1},
        {hex, "ff", "FF", 255},
        {hex, "0x10", "0", 0},
        {hex, "100000000", "FFFFFFFF", 4294967295u},
    };
    for (const auto& c : cases) {
        Edit(c.field, c.typed, other);
        EXPECT_EQ(TextOf(c.field), c.shown) << c.typed;
        EXPECT_EQ(c.field->GetValue(), c.value) << c.typed;
    }

    hex->SetValue(255);
    EXPECT_EQ(TextOf(hex), "FF");
    field->SetValue(0);
    EXPECT_EQ(TextOf(field), "1");
}

TEST_F(NumericTextCtrlTest, SignedFieldsLeaveOutTheSmallestNumber)
{
    auto* field = new zvkLongTextCtrl(panel, wxID_ANY);
    auto* ranged = new zvkLongTextCtrl(panel, wxID_ANY);
    ranged->SetRange(50, -50);
    auto* other = new zvkTextCtrl(panel, wxID_ANY);
    Show();

    // Without a range, a signed field covers -2147483647 to 2147483647. A lone sign or one between
    // digits is no number and gives 0, while a leading plus is accepted and dropped.
    const struct {
        zvkLongTextCtrl* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {field, "-2147483648", "-2147483647"},
        {field, "-99999999999", "-2147483647"},
        {field, "2147483648", "2147483647"},
        {field, "+12", "12"},
        {field, "-", "0"},
        {field, "1-2", "0"},
        {ranged, "-70", "-50"},
        {ranged, "70", "50"},
        {ranged, "-7", "-7"},
    };
    for (const auto& c : cases) {
        Edit(c.field, c.typed, other);
        EXPECT_EQ(TextOf(c.field), c.shown) << c.typed;
    }
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int.
    field->SetValue(-2147483647 - 1);
    EXPECT_EQ(TextOf(field), "-2147483647");
    EXPECT_EQ(field->GetValue(), -2147483647);
}

TEST_F(NumericTextCtrlTest, RealFieldsRoundToTheirPrecisionAndRejectWhatIsNoNumber)
{
    auto* field = new zvkDoubleTextCtrl(panel, wxID_ANY);
    field->SetPrecision(2);
    field->SetDefault(7.5);
    field->SetRange(-100, 100);
    auto* general = new zvkDoubleTextCtrl(panel, wxID_ANY);
    auto* other = new zvkTextCtrl(panel, wxID_ANY);
    Show();

    field->SetValue(3.14159);
    EXPECT_EQ(TextOf(field), "3.14");
    field->SetValue(1000);
    EXPECT_EQ(TextOf(field), "100.00");
    general->SetValue(0.1);
    EXPECT_EQ(TextOf(general), "0.1");
    // With no precision set, a third shows ten significant digits and 0.1 no trailing zeros.
    general->SetValue(1.0 / 3.0);
    EXPECT_EQ(TextOf(general), "0.3333333333");

    // Pasted text passes the character filter.
    for (const char* typed : {"nan", "NaN", "inf", "-inf", "1e999", "", "3.5x"}) {
        // 1e999 overflows a double to infinity, so it counts as no number and gives the default
        // 7.5 instead of the limit 100.
        Edit(field, typed, other);
        EXPECT_EQ(TextOf(field), "7.50") << typed;
        EXPECT_EQ(field->GetValue(), 7.5) << typed;
    }
    // This one is finite, so it is read as -1000 and moved to the lower limit.
    Edit(field, "-1e3", other);
    EXPECT_EQ(TextOf(field), "-100.00");
    EXPECT_FALSE(std::isnan(general->GetValue()));
}

TEST_F(NumericTextCtrlTest, SpinStepsStayInRangeAndAlwaysNotify)
{
    auto* field = new zvkULongTextCtrl(panel, wxID_ANY);
    field->SetName("field");
    field->SetRange(1, 10000);
    wxSpinButton* arrows = field->GetSpinButton(wxID_ANY);
    auto* wide = new zvkULongTextCtrl(panel, wxID_ANY);
    wide->SetRange(0, 10);
    wide->SetIncrement(20);
    auto* huge = new zvkULongTextCtrl(panel, wxID_ANY);
    huge->SetIncrement(4000000000u);
    auto* whole = new zvkLongTextCtrl(panel, wxID_ANY);
    auto* real = new zvkDoubleTextCtrl(panel, wxID_ANY);
    real->SetRange(0, 1);
    real->SetIncrement(0.25);
    real->SetPrecision(2);
    Show();

    field->SetValue(9999);
    spin(arrows, true);
    EXPECT_EQ(TextOf(field), "10000");
    spin(arrows, true);
    EXPECT_EQ(TextOf(field), "10000");
    // The second step changes nothing but is still reported. The whole list is compared, so
    // SetValue must have added no entry of its own.
    EXPECT_EQ(events, (std::vector<std::string>{"changed field", "changed field"}));
    spin(arrows, false);
    EXPECT_EQ(TextOf(field), "9999");
    field->SetValue(1);
    spin(arrows, false);
    EXPECT_EQ(TextOf(field), "1");

    // An increment beyond the range never wraps around.
    const struct {
        zvkNumericTextCtrl* field;
        const char* start;
        bool up;
        const char* shown;
    } steps[] = {
        {wide, "5", true, "5"},
        {wide, "5", false, "5"},
        {huge, "300000000", true, "300000000"},
        {huge, "4294967295", true, "4294967295"},
        {huge, "4000000001", false, "1"},
        {huge, "3999999999", false, "3999999999"},
        {whole, "2147483647", true, "2147483647"},
        {whole, "-2147483647", false, "-2147483647"},
        {whole, "-5", false, "-6"},
        {real, "0.75", true, "1.00"},
        {real, "0.80", true, "0.80"},
        {real, "0.20", false, "0.20"},
        {real, "abc", true, "0.25"},
    };
    // A step that would leave the range is dropped, not cut to the limit: 5 + 20 exceeds 10, so 5
    // stays. 300000000 + 4000000000 would wrap to 5032704 in 32 bits, while 4000000001 -
    // 4000000000 is a valid 1. Text that is no number counts as 0, so abc steps up to 0.25.
    for (const auto& s : steps) {
        s.field->ChangeValue(s.start);
        events.clear();
        if (s.up)
            s.field->Increment();
        else
            s.field->Decrement();
        EXPECT_EQ(TextOf(s.field), s.shown) << s.start << (s.up ? " up" : " down");
        EXPECT_EQ(events.size(), 1u) << s.start;
    }
}

TEST_F(NumericTextCtrlTest, ClicksOnTheSpinButtonStepTheValue)
{
    auto* field = new zvkLongTextCtrl(panel, wxID_ANY);
    field->SetName("field");
    wxSpinButton* arrows = field->GetSpinButton(wxID_ANY);
    Show();
    field->SetValue(5);

    // GTK draws the arrows side by side: down on the left, up on the right.
    const wxRect box = arrows->GetScreenRect();
    wxUIActionSimulator simulator;
    // Clicks travel through the window system and take effect later, hence the wait for the text.
    // The x values used below lie a quarter of the width in from an edge.
    const auto click = [&](int x, const char* expected) {
        simulator.MouseMove(x, box.y + box.height / 2);
        simulator.MouseClick();
        EXPECT_TRUE(WaitFor([&] { return TextOf(field) == expected; })) << expected << " shows " << TextOf(field);
    };
    click(box.GetRight() - box.width / 4, "6");
    click(box.GetRight() - box.width / 4, "7");
    click(box.x + box.width / 4, "6");
    // The click also takes the focus from the field, which commits it.
    EXPECT_EQ(std::count(events.begin(), events.end(), "changed field"), 3);
}

TEST_F(NumericTextCtrlTest, RealFieldsUseTheCurrentDecimalPoint)
{
    const char* comma = "de_DE.utf8";
    if (!systemHasLocale(comma))
        GTEST_SKIP() << comma << " is not installed";
    // The name is copied because a later setlocale call may overwrite the string behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, comma);

    auto* field = new zvkDoubleTextCtrl(panel, wxID_ANY);
    field->SetPrecision(2);
    auto* other = new zvkTextCtrl(panel, wxID_ANY);
    Show();
    field->SetValue(2.5);
    const std::string shown = TextOf(field);
    Edit(field, "3,25", other);
    const std::string edited = TextOf(field);
    wxKeyEvent key(wxEVT_CHAR);
    key.SetEventObject(field);
    key.m_keyCode = key.m_uniChar = ',';
    // False means that the handlers skipped the key, so the comma goes on to the native control;
    // true would mean that it was swallowed.
    const bool commaDropped = field->GetEventHandler()->ProcessEvent(key);
    std::setlocale(LC_NUMERIC, saved.c_str());

    EXPECT_EQ(shown, "2,50");
    EXPECT_EQ(edited, "3,25");
    EXPECT_FALSE(commaDropped);
}

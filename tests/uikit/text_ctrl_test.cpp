/*
 * Exercises text entry fields on a shown panel: what they report on losing the focus, which
 * characters they accept, where arrow keys lead and which colours stand for which state. Keys
 * reach a field in two ways. A made-up character event goes straight through its handlers and is
 * answered at once, while wxUIActionSimulator sends real key presses that arrive later through the
 * event loop, so those steps are followed by WaitFor. Reports from the fields gather as strings in
 * the fixture's events, so a test names its fields first and clears the log right before the steps
 * that count.
 */
#include "uikit/text_ctrl.h"

#include "tests/uikit/entry_field_fixture.h"
#include "uikit/colours.h"
#include "uikit/numeric_text_ctrl.h"

namespace {

// Whether the field lets a character event through to the native control.
bool passes(wxWindow* field, int keyCode, int character)
{
    // ProcessEvent returns true when a handler took the event without skipping it, so the negation
    // means the key would go on to the native control. The event is made up: a true result shows
    // the decision and does not put the character into the text.
    wxKeyEvent event(wxEVT_CHAR);
    event.SetEventObject(field);
    // Code and character are set apart because they can differ: an arrow has a key code but
    // WXK_NONE as its character, and a Cyrillic letter has a character but key code 0.
    event.m_keyCode = keyCode;
    event.m_uniChar = static_cast<wxChar>(character);
    return !field->GetEventHandler()->ProcessEvent(event);
}

// Hands back the same pointer with its own type, so a field can be created and named in one
// expression. The name is what follows "committed" or "changed" in the log.
template <class Field>
Field* named(Field* field, const char* name)
{
    field->SetName(name);
    return field;
}

} // namespace

class TextCtrlTest : public EntryFieldTest { };

// Leaving a field reports a commit, and a change follows it only if the text was altered by
// something other than SetValue.
TEST_F(TextCtrlTest, ProgramValuesAreOnlyCommittedAndEditsAlsoChange)
{
    // wxWidgets tabs through siblings in creation order, so Tab leads from before to field and
    // then to after, which serves as the place where the second Tab lands.
    auto* before = named(new zvkTextCtrl(panel, wxID_ANY), "before");
    auto* field = named(new zvkTextCtrl(panel, wxID_ANY), "field");
    named(new zvkTextCtrl(panel, wxID_ANY), "after");
    auto* number = named(new zvkULongTextCtrl(panel, wxID_ANY), "number");
    Show();
    field->SetValue("set by program");
    Focus(before);
    // Drops whatever showing the panel and moving the focus have logged, so that the two Tabs
    // below account for the whole list.
    events.clear();

    wxUIActionSimulator simulator;
    simulator.Char(WXK_TAB);
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == field; }));
    simulator.Char(WXK_TAB);
    ASSERT_TRUE(WaitFor([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"committed before", "committed field"}));

    Focus(field);
    events.clear();
    simulator.Text("typed");
    // Looks for the typed part instead of the whole text, since the selection on entering decides
    // whether typing replaces the earlier text or joins it. Tab must wait for this, or the field
    // could be left before the edit has arrived.
    ASSERT_TRUE(WaitFor([&] { return TextOf(field).find("typed") != std::string::npos; }));
    simulator.Char(WXK_TAB);
    ASSERT_TRUE(WaitFor([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"committed field", "changed field"}));

    // A number field shows its normal form before it reports the change.
    number->SetValue(5);
    Focus(number);
    // ChangeValue sends no text event, yet leaving the field still counts as a change: the raw 007
    // differs from what SetValue(5) left there.
    number->ChangeValue("007");
    events.clear();
    std::string shownWhenChanged;
    // Handlers bound last run first, so without Skip the search would end here and a recorder
    // bound earlier would miss the event.
    panel->Bind(zvkEVT_TEXT_CTRL_CHANGED, [&](wxCommandEvent& event) {
        shownWhenChanged = TextOf(number);
        event.Skip();
    });
    Focus(field);
    EXPECT_EQ(events, (std::vector<std::string>{"committed number", "changed number"}));
    EXPECT_EQ(shownWhenChanged, "7");
}

TEST_F(TextCtrlTest, FiltersDropWhatTheFieldCannotHold)
{
    auto* plain = new zvkTextCtrl(panel, wxID_ANY);
    auto* unsignedField = new zvkULongTextCtrl(panel, wxID_ANY);
    auto* hex = new zvkULongTextCtrl(panel, wxID_ANY, zvkTextCtrl::Hexadecimal);
    auto* signedField = new zvkLongTextCtrl(panel, wxID_ANY);
    auto* real = new zvkDoubleTextCtrl(panel, wxID_ANY);
    // A second hexadecimal field, not a switch on the first, lets both filter modes stand in one
    // table whose rows do not depend on their order.
    auto* allKeys = new zvkULongTextCtrl(panel, wxID_ANY, zvkTextCtrl::Hexadecimal);
    allKeys->SetFilterAllKeys(true);
    Show();

    constexpr int cyrillic = 0x0436; // its key code is 0
    // A row gives a key and whether it should get through. The letter a stops at a decimal field
    // but passes a hexadecimal one, where g is already beyond the last digit F.
    const struct {
        zvkTextCtrl* field;
        int keyCode;
        int character;
        bool passes;
    } cases[] = {
        {plain, 'a', 'a', true},
        {plain, 0, cyrillic, true},
        {unsignedField, '7', '7', true},
        {unsignedField, 'a', 'a', false},
        {unsignedField, 'Z', 'Z', false},
        {unsignedField, 0, cyrillic, false},
        {unsignedField, 0xE9, 0xE9, false},
        {unsignedField, '-', '-', false},
        {unsignedField, ' ', ' ', false},
        {unsignedField, WXK_BACK, WXK_BACK, true},
        {unsignedField, WXK_DELETE, WXK_DELETE, true},
        {unsignedField, WXK_LEFT, WXK_NONE, true},
        {unsignedField, WXK_HOME, WXK_NONE, true},
        {unsignedField, WXK_RETURN, WXK_RETURN, true},
        {hex, 'a', 'a', true},
        {hex, 'F', 'F', true},
        {hex, 'g', 'g', false},
        {hex, 0, cyrillic, false},
        {hex, WXK_BACK, WXK_BACK, true},
        {hex, WXK_RIGHT, WXK_NONE, true},
        {signedField, '-', '-', true},
        {signedField, '+', '+', true},
        {signedField, '.', '.', false},
        {signedField, 0, cyrillic, false},
        {real, '.', '.', true},
        {real, '-', '-', true},
        {real, 'e', 'e', false},
        {real, ',', ',', false},
        {real, 0, cyrillic, false},
        // Shown every key, the hexadecimal filter keeps only Delete and the
        // keys that type nothing.
        {allKeys, WXK_BACK, WXK_BACK, false},
        {allKeys, WXK_DELETE, WXK_DELETE, true},
        {allKeys, WXK_LEFT, WXK_NONE, true},
        {allKeys, 'c', 'c', true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(passes(c.field, c.keyCode, c.character), c.passes)
            << c.field->GetClassInfo() << " code " << c.keyCode << " character " << c.character;
    }

    // Simulated keys go to whichever window has the focus. Of the seven characters typed, the
    // filter drops a, the minus sign, b and the space, which leaves 123.
    Focus(unsignedField);
    wxUIActionSimulator().Text("1a2-b 3");
    EXPECT_TRUE(WaitFor([&] { return TextOf(unsignedField) == "123"; })) << TextOf(unsignedField);
}

// The text "12" has caret positions 0 to 2. Left and Up leave at 0, Right and Down leave at 2;
// from position 1, or when pointing back into the text, the arrow stays with the field.
TEST_F(TextCtrlTest, ArrowsAtTheEndsOfTheTextMoveToTheNeighbours)
{
    auto* previous = new zvkTextCtrl(panel, wxID_ANY);
    auto* field = new zvkTextCtrl(panel, wxID_ANY);
    auto* next = new zvkTextCtrl(panel, wxID_ANY);
    field->SetNeighbours(previous, next);
    field->SetValue("12");
    Show();

    const struct {
        int key;
        long caret;
        wxWindow* focus;
    } cases[] = {
        {WXK_LEFT, 0, previous}, {WXK_UP, 0, previous}, {WXK_RIGHT, 2, next},  {WXK_DOWN, 2, next},
        {WXK_LEFT, 1, field},    {WXK_RIGHT, 1, field}, {WXK_RIGHT, 0, field}, {WXK_LEFT, 2, field},
    };
    for (const auto& c : cases) {
        // The case before may have moved the focus away. The caret is set after focusing, because
        // gaining the focus can itself change the caret or the selection.
        Focus(field);
        field->SetInsertionPoint(c.caret);
        // The key must be swallowed exactly when the focus moves; otherwise the native control
        // needs it to move the caret.
        EXPECT_EQ(passes(field, c.key, WXK_NONE), c.focus == field) << c.key << " at " << c.caret;
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == c.focus; })) << c.key << " at " << c.caret;
    }

    // A real key press takes the same way.
    Focus(field);
    field->SetInsertionPoint(0);
    wxUIActionSimulator().Char(WXK_LEFT);
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == previous; }));

    // Without neighbours the arrows only move the caret.
    field->SetNeighbours(nullptr, nullptr);
    Focus(field);
    field->SetInsertionPoint(0);
    EXPECT_TRUE(passes(field, WXK_LEFT, WXK_NONE));
}

// A disabled field looks disabled even when its text is invalid, and invalid colours, once
// switched on, win over the read-only ones.
TEST_F(TextCtrlTest, ColoursShowTheState)
{
    // Plain wxTextCtrl objects supply the colours that depend on the desktop theme, so the
    // expectations hold under different themes.
    const wxColour textColour = (new wxTextCtrl(panel, wxID_ANY))->GetForegroundColour();
    const wxColour richBackground =
        (new wxTextCtrl(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_RICH2))->GetBackgroundColour();
    const std::pair<wxColour, wxColour> normal{zvkGetWhiteColour(), textColour};
    const std::pair<wxColour, wxColour> readOnly{zvkGetButtonFaceColour(), zvkGetBlackColour()};
    const std::pair<wxColour, wxColour> disabled{zvkGetButtonFaceColour(), zvkGetGreyTextColour()};
    const std::pair<wxColour, wxColour> invalid{zvkGetRedColour(), zvkGetWhiteColour()};
    const auto colours = [](wxWindow* field) {
        return std::pair<wxColour, wxColour>{field->GetBackgroundColour(), field->GetForegroundColour()};
    };

    // Read-only alone brings the button face colour. Together with MultiLine or SimpleBorder the
    // field keeps its normal colours while enabled, but still takes the disabled pair below.
    const struct {
        unsigned flags;
        std::pair<wxColour, wxColour> enabled;
    } cases[] = {
        {0, normal},
        {zvkTextCtrl::ReadOnly, readOnly},
        {zvkTextCtrl::ReadOnly | zvkTextCtrl::MultiLine, normal},
        {zvkTextCtrl::ReadOnly | zvkTextCtrl::SimpleBorder, normal},
        {zvkTextCtrl::Password, normal},
    };
    for (const auto& c : cases) {
        auto* field = new zvkTextCtrl(panel, wxID_ANY, c.flags);
        EXPECT_EQ(colours(field), c.enabled) << c.flags;
        field->Disable();
        EXPECT_EQ(colours(field), disabled) << c.flags;
        field->Enable();
        EXPECT_EQ(colours(field), c.enabled) << c.flags;
    }

    // A rich edit field keeps its native background in both states, so it is compared with a
    // wxTE_RICH2 control and not with the pairs above.
    auto* rich = new zvkTextCtrl(panel, wxID_ANY, zvkTextCtrl::RichEdit);
    EXPECT_EQ(rich->GetBackgroundColour(), richBackground);
    rich->Disable();
    EXPECT_EQ(rich->GetBackgroundColour(), richBackground);

    // Invalid colours need the switch; a disabled field counts as valid.
    auto* field = new zvkTextCtrl(panel, wxID_ANY, zvkTextCtrl::ReadOnly);
    // The qualified call skips any override of GetValue, so the check judges the raw text.
    field->SetValidityCheck([](zvkTextCtrl& control) { return control.wxTextCtrl::GetValue() != "bad"; });
    field->SetValue("bad");
    EXPECT_TRUE(field->IsInvalid());
    EXPECT_EQ(colours(field), readOnly);
    // The switch stays on: the SetValue calls that follow recolour the field by themselves, until
    // Revalidate(false) turns it off.
    field->Revalidate(true);
    EXPECT_EQ(colours(field), invalid);
    field->SetValue("good");
    EXPECT_FALSE(field->IsInvalid());
    EXPECT_EQ(colours(field), readOnly);
    field->SetValue("bad");
    EXPECT_EQ(colours(field), invalid);
    field->Revalidate(false);
    EXPECT_EQ(colours(field), readOnly);
    field->Revalidate(true);
    field->Disable();
    EXPECT_EQ(colours(field), disabled);
    // "bad again" is not equal to "bad" and so would pass the check. Going through it makes the
    // next call a real change to a refused text, and the disabled field must still count as valid.
    field->SetValue("bad again");
    field->SetValue("bad");
    EXPECT_FALSE(field->IsInvalid());
}

TEST_F(TextCtrlTest, TheValidatorNeverHoldsADialogBack)
{
    auto* field = new zvkTextCtrl(panel, wxID_ANY);
    // Refuses whatever the field holds, so success below cannot come from a valid text.
    field->SetValidityCheck([](zvkTextCtrl&) { return false; });
    field->SetValue("anything");
    // These three calls ask the validators of the panel's children, and one refusal would make
    // them return false, which keeps a dialog from closing on OK.
    EXPECT_TRUE(panel->Validate());
    EXPECT_TRUE(panel->TransferDataToWindow());
    EXPECT_TRUE(panel->TransferDataFromWindow());
    EXPECT_EQ(TextOf(field), "anything");
}

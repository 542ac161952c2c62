// The parameters dialog: what it shows of the options it is given, the pair
// of entropy buttons, what OK writes into its copy, the ways out of a real
// modal loop, the modal hook, and screenshots in English and Russian.
#include "views/parameter_check_panels.h"
#include "views/qzr_parameters_dialog.h"

#include "foundation/language.h"
#include "foundation/translated_string.h"
#include "imaging/qzr_parameter_names.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/window_ids.h"

#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each test builds the dialog from an options record, reads or changes its rows through the small
// helpers below, and compares the record that GetOptions returns with the expected one. OK is
// reached in two ways: as an event handed straight to the dialog, or as a mouse click inside
// ShowModal, where the test's steps are queued beforehand with CallAfter. Rows are addressed by
// parameter index, and index 5, the entropy row, has its own panel type with two radio buttons and
// a count field. The language is shared by the tests, so those that switch it end by setting
// language 0 again.
constexpr int entropyIndex = 5;

// Tries the entropy panel first, since a pointer cast gives null for the other rows. The cast to a
// reference after it throws std::bad_cast if a row is neither kind, and at() throws for an index
// outside the rows, so a wrong layout fails the test instead of reading bad memory.
wxCheckBox* checkBoxOf(const zvkQZRParametersDialog& dialog, int index)
{
    zvkPanel* panel = dialog.GetPanels().at(static_cast<std::size_t>(index));
    if (auto* entropy = dynamic_cast<zvkEntropyCheckPanel*>(panel))
        return entropy->GetCheckBox();
    return dynamic_cast<zvkCheckPanel&>(*panel).GetCheckBox();
}

zvkEntropyCheckPanel& entropyOf(const zvkQZRParametersDialog& dialog)
{
    return dynamic_cast<zvkEntropyCheckPanel&>(*dialog.GetPanels().at(entropyIndex));
}

std::string textOf(zvkLongTextCtrl* field)
{
    // The qualified call takes the text control's own GetValue, whatever zvkLongTextCtrl declares
    // under that name, so the tests compare the characters in the field.
    return field->wxTextCtrl::GetValue().utf8_string();
}

// What OK's click does, without a modal loop.
void clickOk(zvkQZRParametersDialog& dialog)
{
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(&dialog);
    // The handlers run before this call returns, so a test can read GetOptions on its next line
    // without waiting.
    dialog.ProcessWindowEvent(click);
}

// Aims at the middle of the window in screen coordinates: a left edge at 100 and a width of 80
// give x = 140. The click goes through the system and its effect arrives later as events, so
// callers in the modal loop wait for a visible change before they check anything.
void clickWithMouse(wxWindow* window)
{
    wxUIActionSimulator simulator;
    const wxRect rect = window->GetScreenRect();
    MovePointer(simulator, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    simulator.MouseClick();
}

struct EntropyState {
    bool maxEntropy;
    bool intervals;
    bool fieldEnabled;
};

EntropyState stateOf(const zvkEntropyCheckPanel& panel)
{
    return {panel.GetMaxEntropyButton()->GetValue(), panel.GetIntervalsButton()->GetValue(),
            panel.GetIntervalCountField()->IsEnabled()};
}

// One flag fixes all three values: with intervals true, the intervals button is on, the maximum
// button is off and the count field is enabled; with false, each is the reverse. The where text
// tells which step failed, as the same check runs several times in a test.
void expectState(const zvkEntropyCheckPanel& panel, bool intervals, const char* where)
{
    const EntropyState state = stateOf(panel);
    EXPECT_EQ(state.intervals, intervals) << where;
    EXPECT_EQ(state.maxEntropy, !intervals) << where;
    EXPECT_EQ(state.fieldEnabled, intervals) << where;
}

// Some parameters off, the entropy searched over 37 intervals.
zvkQZRParameterOptions editedOptions()
{
    // Differs from the default record in every kind of setting: two parameters are off, the count
    // is 37 instead of 10, and the maximum search replaces the given count. A dialog that ignored
    // its argument and showed defaults would therefore be noticed.
    zvkQZRParameterOptions options;
    options.SetUsed(2, false);
    options.SetUsed(9, false);
    options.SetIntervalCount(37);
    options.SetEntropyType(zvkQZRParameterOptions::MaximumEntropySearch);
    return options;
}

void expectSameOptions(const zvkQZRParameterOptions& actual, const zvkQZRParameterOptions& expected)
{
    // Uses EXPECT rather than ASSERT, so one run reports every parameter that differs, by name,
    // and still goes on to the entropy settings.
    for (int i = 0; i < zvkQZRParameters::GetCount(); ++i)
        EXPECT_EQ(actual.IsUsed(i), expected.IsUsed(i)) << zvkQZRParameters::GetName(i);
    EXPECT_EQ(actual.GetIntervalCount(), expected.GetIntervalCount());
    EXPECT_EQ(actual.UsesSpecifiedIntervals(), expected.UsesSpecifiedIntervals());
    EXPECT_EQ(actual.GetResultKeys("Entropy"), expected.GetResultKeys("Entropy"));
}

} // namespace

TEST(ParametersDialog, DefaultOptionsShowEveryParameterCheckedAndTenIntervals)
{
    zvkQZRParametersDialog dialog(nullptr, "Set of calculated QZR Parameters", zvkQZRParameterOptions());
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Set of calculated QZR Parameters");
    EXPECT_EQ(dialog.GetName(), "dialog");
    // The position in this list is the parameter index used throughout: "Area" is 0 and "Entropy
    // by isoline" is 5, which must agree with entropyIndex.
    const std::vector<std::string> labels = {"Area",
                                             "Area normalized",
                                             "Average intensity",
                                             "Number of fragments",
                                             "Form coefficient",
                                             "Entropy by isoline",
                                             "Spatial fractality",
                                             "Mean radius of isoline",
                                             "Normalized RMS of isoline radius",
                                             "Length of isoline",
                                             "Radius of inscribed circle"};
    // Must stop the test on a mismatch, because the loop below indexes both the panels and the
    // labels up to this size.
    ASSERT_EQ(dialog.GetPanels().size(), labels.size());
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        wxCheckBox* box = checkBoxOf(dialog, i);
        EXPECT_EQ(box->GetLabel().utf8_string(), labels[i]);
        EXPECT_EQ(box->GetName(), "check");
        EXPECT_TRUE(box->GetValue()) << labels[i];
        // Holds in both directions: row 5 has to be the entropy panel, and no other row may be
        // one.
        EXPECT_EQ(dynamic_cast<zvkEntropyCheckPanel*>(dialog.GetPanels()[i]) != nullptr, i == entropyIndex);
    }

    zvkEntropyCheckPanel& entropy = entropyOf(dialog);
    expectState(entropy, true, "default");
    EXPECT_EQ(textOf(entropy.GetIntervalCountField()), "10");
    EXPECT_EQ(entropy.GetMaxEntropyButton()->GetLabel().utf8_string(), "Compute max entropy");
    EXPECT_EQ(entropy.GetIntervalsButton()->GetLabel().utf8_string(), "Use specified interval count: ");
    for (wxRadioButton* button : {entropy.GetMaxEntropyButton(), entropy.GetIntervalsButton()}) {
        // A wxRB_SINGLE button belongs to no group, so wxWidgets does not keep the two exclusive
        // by itself. That is why the tests check both buttons after each change and not just the
        // one clicked.
        EXPECT_TRUE(button->HasFlag(wxRB_SINGLE));
        EXPECT_EQ(button->GetName(), "radioButton");
    }
    EXPECT_EQ(entropy.GetMaxEntropyButton()->GetId(), zvkIds.EntropyMaxEntropy.GetId());
    EXPECT_EQ(entropy.GetIntervalsButton()->GetId(), zvkIds.EntropyGivenIntervals.GetId());

    // The cast gives null both when no window has the id and when the window is no wxButton, so
    // the assertions below cover the two cases.
    auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    auto* cancel = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->GetLabel(), "OK");
    EXPECT_EQ(cancel->GetLabel(), "Cancel");
    EXPECT_GT(cancel->GetPosition().x, ok->GetPosition().x);
    // The rows stand in the parameters' order above the buttons.
    EXPECT_LT(dialog.GetPanels().back()->GetRect().GetBottom(), ok->GetPosition().y);
}

TEST(ParametersDialog, GivenOptionsAreShownAndOkWritesThemBackUnchanged)
{
    const zvkQZRParameterOptions options = editedOptions();
    zvkQZRParametersDialog dialog(nullptr, "Parameters", options);
    for (int i = 0; i < zvkQZRParameters::GetCount(); ++i)
        EXPECT_EQ(checkBoxOf(dialog, i)->GetValue(), options.IsUsed(i)) << i;
    expectState(entropyOf(dialog), false, "search");
    // The count is shown even though the maximum search is chosen and the field is disabled, so 37
    // is not lost when OK writes the record.
    EXPECT_EQ(textOf(entropyOf(dialog).GetIntervalCountField()), "37");
    clickOk(dialog);
    expectSameOptions(dialog.GetOptions(), options);
}

// Unchecking the entropy leaves its way and count as they are, and OK
// writes them.
TEST(ParametersDialog, UncheckedEntropyKeepsAndWritesItsIntervalSettings)
{
    // Runs once for each way, since the field is enabled in the first pass and disabled in the
    // second, and the count has to be written in both.
    for (const bool given : {true, false}) {
        zvkQZRParameterOptions options;
        options.SetIntervalCount(25);
        options.SetEntropyType(given ? zvkQZRParameterOptions::SpecifiedIntervals
                                     : zvkQZRParameterOptions::MaximumEntropySearch);
        options.SetUsed(entropyIndex, false);
        zvkQZRParametersDialog dialog(nullptr, "Parameters", options);
        zvkEntropyCheckPanel& entropy = entropyOf(dialog);
        EXPECT_FALSE(entropy.GetCheckBox()->GetValue());
        expectState(entropy, given, given ? "given, unchecked" : "search, unchecked");
        // ChangeValue sends no text event, so 31 can get into the record only when OK reads the
        // field. It also works on a disabled field, which the second pass needs.
        entropy.GetIntervalCountField()->ChangeValue("31");
        clickOk(dialog);
        const zvkQZRParameterOptions result = dialog.GetOptions();
        EXPECT_FALSE(result.IsUsed(entropyIndex));
        EXPECT_EQ(result.GetIntervalCount(), 31);
        EXPECT_EQ(result.UsesSpecifiedIntervals(), given);
    }
}

TEST(ParametersDialog, IntervalCountIsStoredWithinItsRange)
{
    // Pairs of typed text and stored count. The stored count stays within 2 to 100000: "1" is
    // raised to 2, "200000" is lowered to 100000, and both ends are kept as typed. Zero, a
    // negative number and empty text all end at the lower bound.
    const std::vector<std::pair<const char*, std::int32_t>> cases = {{"1", 2},           {"2", 2}, {"200000", 100000},
                                                                     {"100000", 100000}, {"0", 2}, {"", 2},
                                                                     {"-7", 2}};
    for (const auto& [typed, stored] : cases) {
        // A fresh dialog for each case starts from a count of 10, so the 2 expected for empty text
        // shows that the earlier count is not kept.
        zvkQZRParametersDialog dialog(nullptr, "Parameters", zvkQZRParameterOptions());
        entropyOf(dialog).GetIntervalCountField()->ChangeValue(typed);
        clickOk(dialog);
        EXPECT_EQ(dialog.GetOptions().GetIntervalCount(), stored) << '"' << typed << '"';
    }
}

// The whole dialog in a real modal loop: OK is the default button with the
// focus; real clicks on the check boxes and the two buttons (clicking the
// checked one changes nothing, the other swaps both); OK gives the edits.
TEST(ParametersDialog, ModalLoopWithRealClicksEndsWithTheEditedCopy)
{
    const zvkQZRParameterOptions given;
    zvkQZRParametersDialog dialog(nullptr, "Parameters", given);
    zvkEntropyCheckPanel& entropy = entropyOf(dialog);
    bool acted = false;
    // ShowModal does not return until the dialog closes, so the steps are queued first and run
    // once its loop handles events. An ASSERT that fails in here leaves only the lambda, and acted
    // then stays false for the check after the loop.
    dialog.CallAfter([&] {
        ASSERT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
        wxWindow* ok = dialog.FindWindow(wxID_OK);
        EXPECT_EQ(dialog.GetDefaultItem(), ok);
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == ok; }));

        // A click whose effect shows tells that the clicks before it are
        // done too.
        clickWithMouse(entropy.GetIntervalsButton());
        // The button clicked before this was already on, so it gives no change to wait for.
        // Turning off "Area" is the visible mark, and it is also one of the edits checked at the
        // end.
        clickWithMouse(checkBoxOf(dialog, 0));
        ASSERT_TRUE(WaitFor([&] { return !checkBoxOf(dialog, 0)->GetValue(); }));
        expectState(entropy, true, "the checked button clicked");

        clickWithMouse(entropy.GetMaxEntropyButton());
        ASSERT_TRUE(WaitFor([&] { return entropy.GetMaxEntropyButton()->GetValue(); }));
        expectState(entropy, false, "the other button clicked");
        clickWithMouse(entropy.GetMaxEntropyButton());
        // Serves as the mark for the repeated click above, and leaves the entropy unchecked for
        // the rest of the test. The later clicks thus show that the two buttons still swap while
        // their row is off.
        clickWithMouse(entropy.GetCheckBox());
        ASSERT_TRUE(WaitFor([&] { return !entropy.GetCheckBox()->GetValue(); }));
        expectState(entropy, false, "the checked button clicked again");

        clickWithMouse(entropy.GetIntervalsButton());
        ASSERT_TRUE(WaitFor([&] { return entropy.GetIntervalsButton()->GetValue(); }));
        expectState(entropy, true, "back to the given count");
        clickWithMouse(entropy.GetMaxEntropyButton());
        ASSERT_TRUE(WaitFor([&] { return entropy.GetMaxEntropyButton()->GetValue(); }));
        // Typed while the maximum search is chosen and the field is disabled; OK still reads it
        // and stores 100000, the upper bound.
        entropy.GetIntervalCountField()->ChangeValue("200000");
        acted = true;
        clickWithMouse(ok);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_TRUE(acted);

    const zvkQZRParameterOptions result = dialog.GetOptions();
    EXPECT_FALSE(result.IsUsed(0));
    EXPECT_FALSE(result.IsUsed(entropyIndex));
    // Starts at 1 and skips the entropy, because those two rows were unchecked on purpose; every
    // other row has to be untouched by the clicks.
    for (int i = 1; i < zvkQZRParameters::GetCount(); ++i) {
        if (i != entropyIndex) {
            EXPECT_TRUE(result.IsUsed(i)) << i;
        }
    }
    EXPECT_FALSE(result.UsesSpecifiedIntervals());
    EXPECT_EQ(result.GetIntervalCount(), 100000);
    // The caller's record is its own.
    expectSameOptions(given, zvkQZRParameterOptions());
}

// Escape, the close box and Cancel end the loop with 5101, and the dialog's
// copy stays as it was given however the rows were edited.
TEST(ParametersDialog, EscapeCloseBoxAndCancelLeaveTheOptionsUnchanged)
{
    const std::vector<std::pair<const char*, std::function<void(zvkQZRParametersDialog&)>>> ways = {
        {"Escape", [](zvkQZRParametersDialog&) { wxUIActionSimulator().Char(WXK_ESCAPE); }},
        {"close box", [](zvkQZRParametersDialog& dialog) { dialog.Close(); }},
        {"Cancel", [](zvkQZRParametersDialog& dialog) { clickWithMouse(dialog.FindWindow(wxID_CANCEL)); }},
    };
    const zvkQZRParameterOptions options = editedOptions();
    for (const auto& [name, way] : ways) {
        zvkQZRParametersDialog dialog(nullptr, "Parameters", options);
        bool acted = false;
        // Copies way into the lambda by name, since way is a structured binding, which C++17 does
        // not let a lambda capture directly.
        dialog.CallAfter([&, way = way] {
            EXPECT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
            // The simulated Escape key goes to whichever window has the focus, so it must not be
            // sent before the dialog has it.
            EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == dialog.FindWindow(wxID_OK); }));
            // Each edit reverses what was given: row 0 was on, row 2 was off and the count was 37.
            // If any of them reached the dialog's copy, the comparison after the loop would fail.
            checkBoxOf(dialog, 0)->SetValue(false);
            checkBoxOf(dialog, 2)->SetValue(true);
            entropyOf(dialog).GetIntervalCountField()->ChangeValue("99");
            way(dialog);
            acted = true;
        });
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL) << name;
        EXPECT_TRUE(acted) << name;
        EXPECT_FALSE(dialog.IsShown()) << name;
        expectSameOptions(dialog.GetOptions(), options);
    }
}

TEST(ParametersDialog, ModalHookAnswersWithoutShowing)
{
    // Has to exist before ShowModal is called, because it supplies the wxID_OK that the call
    // returns in place of a user's answer.
    ModalRecorder recorder(wxID_OK);
    zvkQZRParametersDialog dialog(nullptr, "Set of calculated QZR Parameters", editedOptions());
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    // Stops here on any other number of requests, as the lines below read the first one.
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].kind, zvkParametersDialogKind);
    EXPECT_EQ(recorder.requests[0].caption, "Set of calculated QZR Parameters");
    EXPECT_FALSE(dialog.IsShown());
    expectSameOptions(dialog.GetOptions(), editedOptions());
}

TEST(ParametersDialog, TextsInEnglishAndRussian)
{
    const std::vector<const char*> keys = {"BtnOk", "BtnCancel", "ComputeMaxEntropy", "UseSpecifyIntervals"};
    ASSERT_TRUE(zvkSetLanguage(0));
    // Leaves Russian selected, which the first pass of the loop relies on when it looks up the
    // text.
    ASSERT_TRUE(zvkSetLanguage(1));
    for (const char* key : keys) {
        const std::string russian = zvkTranslate("tr_QZRParametersDialog", key);
        EXPECT_FALSE(russian.empty()) << key;
        // Switches to English for the comparison only. The switch back at the end of the pass is
        // needed for the next key, and for the dialog below, which is built with Russian texts.
        zvkSetLanguage(0);
        EXPECT_NE(russian, zvkTranslate("tr_QZRParametersDialog", key)) << key;
        zvkSetLanguage(1);
    }
    zvkQZRParametersDialog dialog(nullptr, "Parameters", zvkQZRParameterOptions());
    EXPECT_EQ(checkBoxOf(dialog, 0)->GetLabel().utf8_string(), "Площадь");
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL)->GetLabel().utf8_string(), "Отмена");
    zvkSetLanguage(0);
}

// Pictures to look at: no text cut, the count field wide enough for its
// digits.
TEST(ParametersDialog, Screenshots)
{
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        zvkQZRParameterOptions options;
        options.SetUsed(3, false);
        // The largest count that can be stored, six digits, so the field is pictured with its
        // widest content.
        options.SetIntervalCount(100000);
        // The analysis panel gives the title.
        zvkQZRParametersDialog dialog(nullptr,
                                      language == 0 ? "Set of calculated QZR Parameters"
                                                    : "Набор вычисляемых параметров QZR",
                                      options);
        // Shown without a modal loop, so the test itself goes on to wait, take the picture and
        // measure the rows.
        dialog.Show();
        ASSERT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
        Settle();
        EXPECT_TRUE(SaveShot(&dialog, language == 0 ? "parameters_dialog_en" : "parameters_dialog_ru").IsOk());
        // Every row fits in the dialog.
        for (zvkPanel* panel : dialog.GetPanels())
            EXPECT_LE(panel->GetBestSize().x, dialog.GetClientSize().x);
        dialog.Hide();
    }
    zvkSetLanguage(0);
}

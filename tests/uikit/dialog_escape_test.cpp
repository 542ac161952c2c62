/*
 * Opens a modal dialog for two different button ids, types a letter and then Escape, and checks
 * which id ends the loop.
 */
#include "uikit/dialog_escape.h"

#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/uiaction.h>

namespace {

// Escape ends a real modal loop with the chosen button's id, and only that
// key does.
TEST(DialogEscape, EscapeClicksTheChosenButton)
{
    for (const int buttonId : {5100, 5101}) {
        wxDialog dialog(nullptr, wxID_ANY, "Escape");
        auto* button = new wxButton(&dialog, buttonId, "Button");
        wxObject* clickSource = nullptr;
        int clicks = 0;
        dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
            clickSource = event.GetEventObject();
            ++clicks;
            dialog.EndModal(event.GetId());
        });
        zvkClickOnEscape(dialog, buttonId);
        // ShowModal blocks, so the typing is queued beforehand and runs inside the modal loop.
        dialog.CallAfter([&] {
            EXPECT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
            button->SetFocus();
            EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == button; }));
            wxUIActionSimulator keys;
            keys.Char('a');
            keys.Char(WXK_ESCAPE);
        });
        EXPECT_EQ(dialog.ShowModal(), buttonId);
        // Escape produces a click event with the button's id but the dialog as its source. The
        // count of one shows that the letter caused none.
        EXPECT_EQ(clickSource, &dialog);
        EXPECT_EQ(clicks, 1);
    }
}

} // namespace

/*
 * Drives the category control and its modal editor through shown windows, with every modal request
 * answered from a script instead of a user. The fixture puts the control into a frame; a test
 * fills the list, opens the editor with the Edit button and works on the open dialog in a callback
 * that runs inside the modal loop. Answers must be queued before the click that needs them, and
 * the recorded requests are read after it. What the editing left behind is then checked on the
 * control's own list, once the dialog has gone.
 */
#include "foundation/modal_hook.h"
#include "shell/category_ctrl.h"
#include "shell/category_edit_dialog.h"
#include "tests/support/gui_test.h"
#include "uikit/advanced_button.h"
#include "uikit/message_dialog.h"
#include "uikit/text_entry.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Answers the modal requests in turn and records them.
class ScriptedHook {
public:
    ScriptedHook()
    {
        zvkSetModalHook([this](const zvkModalRequest& request) {
            requests.push_back(request);
            // A request without an answer left fails the test, yet still returns a cancel: the
            // calling code goes on, and front() is not reached on an empty queue.
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected " << request.kind << ": " << request.text;
                return zvkModalAnswer{wxID_CANCEL, {}};
            }
            zvkModalAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    // The installed lambda holds this object's address, so the hook has to go before the object
    // does. Copying is deleted for the same reason: a copy's end would remove the hook the first
    // object still relies on.
    ~ScriptedHook() { zvkSetModalHook({}); }
    ScriptedHook(const ScriptedHook&) = delete;
    ScriptedHook& operator=(const ScriptedHook&) = delete;

    std::deque<zvkModalAnswer> answers;
    std::vector<zvkModalRequest> requests;
};

// Takes the base that the control and the editor's list box share, so one helper reads both, in
// list order.
Texts textsOf(const wxItemContainerImmutable& items)
{
    Texts texts;
    for (const wxString& text : items.GetStrings())
        texts.push_back(text.utf8_string());
    return texts;
}

class CategoryCtrlTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame.reset(new wxFrame(nullptr, wxID_ANY, "Categories", wxPoint(0, 0), wxSize(360, 120)));
        panel = new wxPanel(frame.get(), wxID_ANY);
        ctrl = new zvkCetegoryCtrl(panel, 70);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(ctrl->GetSizer(), 0, wxEXPAND | wxALL, 5);
        panel->SetSizer(column);
        frame->Show();
        // Waits for a width as well as for visibility, because the tests compare positions and
        // sizes that mean nothing before the sizer has run.
        ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen() && ctrl->GetSize().x > 50; }));
    }

    // As the load page puts a subject's category into the list.
    void load(const std::string& category)
    {
        // The false asks for a search that ignores case: with "Alpha" listed, "alpha" is found and
        // not appended.
        if (ctrl->FindString(wxString::FromUTF8(category), false) == wxNOT_FOUND)
            ctrl->Append(wxString::FromUTF8(category));
    }

    // Clicks Edit; while the editor runs modally, hands it to work.
    void edit(const std::function<void(zvkCetegoryEditDialog&)>& work)
    {
        bool ran = false;
        // Queued before the click, because Click() returns only when the modal editor has closed;
        // the editor's own event loop runs this lambda. The references stay valid meanwhile, as
        // edit() is still waiting in Click(). The work handed in has to close the dialog, or the
        // call does not come back.
        ctrl->CallAfter([&] {
            zvkCetegoryEditDialog* dialog = nullptr;
            for (wxWindow* window : wxTopLevelWindows) {
                if (auto* found = dynamic_cast<zvkCetegoryEditDialog*>(window))
                    dialog = found;
            }
            ASSERT_NE(dialog, nullptr);
            ran = true;
            work(*dialog);
        });
        ctrl->GetEditButton()->Click();
        EXPECT_TRUE(ran);
        for (wxWindow* window : wxTopLevelWindows)
            EXPECT_EQ(dynamic_cast<zvkCetegoryEditDialog*>(window), nullptr);
    }

    static void click(zvkCetegoryEditDialog& dialog, int id)
    {
        auto* button = dynamic_cast<zvkAdvancedButton*>(dialog.FindWindow(id));
        ASSERT_NE(button, nullptr) << id;
        button->Click();
    }

    // The frame owns the panel and, through it, the control; the two raw pointers below only refer
    // to them.
    ScopedWindow<wxFrame> frame;
    wxPanel* panel = nullptr;
    zvkCetegoryCtrl* ctrl = nullptr;
};

} // namespace

TEST_F(CategoryCtrlTest, LoadedCategoriesGatherWithoutRegardToCase)
{
    load("Alpha");
    load("alpha");
    load("");
    EXPECT_EQ(textsOf(*ctrl), (Texts{"Alpha", ""}));
    ctrl->SetSelection(0);

    EXPECT_EQ(ctrl->GetEditButton()->GetId(), 7022);
    EXPECT_EQ(ctrl->GetEditButton()->GetSize().y, ctrl->GetSize().y);
    // Label, choice and button side by side in one row.
    EXPECT_LT(ctrl->GetPosition().x, ctrl->GetEditButton()->GetPosition().x);
    // 70 is the number SetUp passes to the control's constructor.
    EXPECT_GE(ctrl->GetPosition().x, 70);
    ctrl->Disable();
    EXPECT_FALSE(ctrl->GetEditButton()->IsThisEnabled());
    ctrl->Enable();
    SaveShot(frame.get(), "category_ctrl");
}

TEST_F(CategoryCtrlTest, TheEditorAddsChangesAndDeletesAndItsCloseBoxKeepsTheEdits)
{
    load("Alpha");
    load("");
    ctrl->SetSelection(0);
    ScriptedHook hook;

    edit([&](zvkCetegoryEditDialog& dialog) {
        wxListBox* list = dialog.GetListBox();
        EXPECT_EQ(dialog.GetTitle(), "Category editor");
        EXPECT_EQ(textsOf(*list), (Texts{"Alpha", ""}));

        // A text already there is added again; a cancelled entry adds
        // nothing; an empty text confirmed is added.
        hook.answers = {{wxID_OK, "Alpha"}, {wxID_CANCEL, "ignored"}, {wxID_OK, ""}};
        // The three clicks use up the answers in order: "Alpha" becomes the third entry, the
        // cancel adds nothing, and the empty text becomes the fourth.
        click(dialog, zvkIds.CategoryAdd.GetId());
        click(dialog, zvkIds.CategoryAdd.GetId());
        click(dialog, zvkIds.CategoryAdd.GetId());
        EXPECT_EQ(textsOf(*list), (Texts{"Alpha", "", "Alpha", ""}));
        ASSERT_EQ(hook.requests.size(), 3u);
        EXPECT_EQ(hook.requests[0].kind, zvkTextEntryKind);
        EXPECT_EQ(hook.requests[0].caption, "Enter category name");
        EXPECT_EQ(hook.requests[0].text, "");

        // Change needs a selected item with a text; a cancelled entry keeps it.
        hook.requests.clear();
        // Neither no selection nor the empty entry at index 1 may raise a request. The answer
        // queue is empty here, so a request would also fail in the hook.
        list->SetSelection(wxNOT_FOUND);
        click(dialog, zvkIds.CategoryChange.GetId());
        list->SetSelection(1);
        click(dialog, zvkIds.CategoryChange.GetId());
        EXPECT_TRUE(hook.requests.empty());
        hook.answers = {{wxID_OK, "Beta"}, {wxID_CANCEL, ""}};
        list->SetSelection(0);
        click(dialog, zvkIds.CategoryChange.GetId());
        list->SetSelection(2);
        click(dialog, zvkIds.CategoryChange.GetId());
        EXPECT_EQ(textsOf(*list), (Texts{"Beta", "", "Alpha", ""}));
        ASSERT_EQ(hook.requests.size(), 2u);
        EXPECT_EQ(hook.requests[0].text, "Alpha");

        // Delete asks first, and only about a selected item.
        hook.requests.clear();
        list->SetSelection(wxNOT_FOUND);
        click(dialog, zvkIds.CategoryDelete.GetId());
        EXPECT_TRUE(hook.requests.empty());
        hook.answers = {{zvkID_NO, ""}, {zvkID_YES, ""}};
        // Selected once for both clicks: after the No the entry must still be selected, or the
        // second click would have nothing to ask about.
        list->SetSelection(2);
        click(dialog, zvkIds.CategoryDelete.GetId());
        EXPECT_EQ(textsOf(*list), (Texts{"Beta", "", "Alpha", ""}));
        click(dialog, zvkIds.CategoryDelete.GetId());
        EXPECT_EQ(textsOf(*list), (Texts{"Beta", "", ""}));
        ASSERT_EQ(hook.requests.size(), 2u);
        EXPECT_EQ(hook.requests[0].kind, zvkMessageBoxKind);
        EXPECT_EQ(hook.requests[0].text, "Delete category Alpha?");

        ASSERT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen() && list->GetSize().x > 0; }));
        list->SetSelection(0);
        SaveShot(&dialog, "category_edit_dialog");
        dialog.Close();
    });
    // The category shown before is gone from the list: nothing is shown.
    EXPECT_EQ(textsOf(*ctrl), (Texts{"Beta", "", ""}));
    // "Alpha" was selected before the editor opened and became "Beta" in it, so no entry matches
    // the old text.
    EXPECT_EQ(ctrl->GetSelection(), wxNOT_FOUND);
}

TEST_F(CategoryCtrlTest, CloseKeepsTheEditsAndTheShownCategoryAndACategoryCannotMarkUpTheQuestion)
{
    load("a~b~c");
    load("Keep");
    ctrl->SetSelection(1);
    ScriptedHook hook;
    edit([&](zvkCetegoryEditDialog& dialog) {
        hook.answers = {{zvkID_YES, ""}};
        dialog.GetListBox()->SetSelection(0);
        click(dialog, zvkIds.CategoryDelete.GetId());
        ASSERT_EQ(hook.requests.size(), 1u);
        // Each "~" of the category must arrive in the question as the similar character U+223C, so
        // that it is not read as markup.
        EXPECT_EQ(hook.requests[0].text, "Delete category a\u223cb\u223cc?");
        click(dialog, wxID_OK);
    });
    EXPECT_EQ(textsOf(*ctrl), (Texts{"Keep"}));
    // "Keep" moved from index 1 to 0 when the entry before it was deleted; the selection follows
    // the text, not the index.
    EXPECT_EQ(ctrl->GetSelection(), 0);
}

TEST_F(CategoryCtrlTest, TheEditButtonGoesWithTheControl)
{
    const wxWindowID id = zvkIds.CategoryEdit.GetId();
    ASSERT_NE(panel->FindWindow(id), nullptr);
    // wxWidgets takes a deleted child off its parent's list, so the frame does not delete the
    // control again. The button may go later, through the event loop, hence the wait.
    delete ctrl;
    EXPECT_TRUE(WaitFor([&] { return panel->FindWindow(id) == nullptr; }));
}

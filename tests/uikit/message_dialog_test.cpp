/*
 * Checks zvkMessageDialog and the message box functions built on it, by three routes. Some tests
 * build a dialog and inspect its child windows or a screenshot without running it. Some install a
 * modal hook or ModalRecorder, which answers in place of the user before anything is shown. The
 * rest really run the modal loop: whenModal must be called first, because the box blocks, and its
 * driver then polls from the event queue until the dialog can be acted on and ended.
 */
#include "uikit/message_dialog.h"

#include "foundation/program_environment.h"
#include "foundation/reg_file.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "uikit/message_boxes.h"
#include "uikit/pictures.h"
#include "uikit/static_bitmap.h"
#include "uikit/static_text.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program's name and English texts, as at start-up.
class MessageDialogTest : public testing::Test {
protected:
    void SetUp() override { zvkInitProgram(0); }
    void TearDown() override { zvkShutdownProgram(); }
};

zvkMessageDialog* findModalDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<zvkMessageDialog*>(window);
        if (dialog && dialog->IsModal() && dialog->IsShown())
            return dialog;
    }
    return nullptr;
}

// Once a message dialog runs modally and ready(dialog) holds, act(dialog)
// runs from inside its modal loop. A dialog that never gets ready is ended
// with -100 so the test fails instead of hanging.
class ModalDriver : public std::enable_shared_from_this<ModalDriver> {
public:
    // Only stores the callbacks. Posting has to wait until a shared_ptr owns the object, as
    // shared_from_this would throw here.
    ModalDriver(std::function<bool(zvkMessageDialog*)> ready, std::function<void(zvkMessageDialog*)> act)
        : m_ready(std::move(ready)), m_act(std::move(act))
    {
    }

    void post()
    {
        // The queued call holds a reference to the driver, so it lives until the last step has run
        // even though whenModal keeps none. The event loop picks the call up, including the nested
        // one of the dialog.
        wxTheApp->CallAfter([self = shared_from_this()] { self->step(); });
    }

private:
    void step()
    {
        zvkMessageDialog* dialog = findModalDialog();
        if (dialog && m_ready(dialog)) {
            // No further step is queued after this, so act itself has to end the dialog or the box
            // would not return.
            m_act(dialog);
        } else if (std::chrono::steady_clock::now() > m_deadline) {
            ADD_FAILURE() << "the message dialog never got ready";
            if (dialog)
                dialog->EndModal(-100);
        } else {
            wxMilliSleep(5);
            post();
        }
    }

    std::function<bool(zvkMessageDialog*)> m_ready;
    std::function<void(zvkMessageDialog*)> m_act;
    std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
};

void whenModal(std::function<bool(zvkMessageDialog*)> ready, std::function<void(zvkMessageDialog*)> act)
{
    std::make_shared<ModalDriver>(std::move(ready), std::move(act))->post();
}

bool hasFocus(zvkMessageDialog* dialog)
{
    const wxWindow* focus = wxWindow::FindFocus();
    // The focus may be on a child window, so its top-level parent is compared; the result is false
    // while another window or none has the focus.
    return focus && wxGetTopLevelParent(const_cast<wxWindow*>(focus)) == dialog;
}

// The dialog's buttons from left to right.
std::vector<wxButton*> buttonsInRow(wxWindow* dialog)
{
    std::vector<wxButton*> buttons;
    for (wxWindow* child : dialog->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child))
            buttons.push_back(button);
    }
    // Children are not necessarily listed in the order they stand, so they are sorted by position.
    // This relies on the dialog having been laid out, though it need not be visible.
    std::sort(buttons.begin(), buttons.end(),
              [](const wxButton* a, const wxButton* b) { return a->GetPosition().x < b->GetPosition().x; });
    return buttons;
}

std::vector<int> idsOf(const std::vector<wxButton*>& buttons)
{
    std::vector<int> ids;
    for (const wxButton* button : buttons)
        ids.push_back(button->GetId());
    return ids;
}

template <class Child>
std::vector<Child*> childrenOf(wxWindow* window)
{
    std::vector<Child*> found;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* typed = dynamic_cast<Child*>(child))
            found.push_back(typed);
    }
    return found;
}

int defaultId(wxTopLevelWindow* dialog)
{
    return dialog->GetDefaultItem() ? dialog->GetDefaultItem()->GetId() : -1;
}

wxBitmap filled(const wxColour& colour, int side)
{
    wxBitmap bitmap(side, side, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    // The bitmap must leave the DC before it is returned, since it cannot be selected or drawn
    // elsewhere while still held there.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

void click(wxWindow* dialog, int id)
{
    // The event goes straight to the button's handler and travels up to the dialog, so no mouse,
    // focus or visible window is needed. ProcessEvent works at once: when click returns, the
    // handlers have run. The id must belong to an existing window.
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog->FindWindow(id));
    dialog->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
}

} // namespace

TEST_F(MessageDialogTest, TheIconsAreOwnPicturesOf32PixelsWithAlpha)
{
    for (const char* name : {"PNG_ERROR", "PNG_INFO", "PNG_TIP", "PNG_QUESTION", "PNG_WARNING"}) {
        const wxImage icon = zvkLoadImage(name, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(icon.IsOk()) << name;
        EXPECT_EQ(icon.GetSize(), wxSize(32, 32)) << name;
        ASSERT_TRUE(icon.HasAlpha()) << name;
        EXPECT_EQ(icon.GetAlpha(0, 0), 0) << name << ": the corners are clear";
        EXPECT_EQ(icon.GetAlpha(16, 16), 255) << name;
    }
}

TEST_F(MessageDialogTest, TheFlagsChooseTheIcon)
{
    const wxBitmap custom = filled(wxColour(0, 160, 0), 24);
    const struct {
        unsigned flags;
        wxSize size;         // of the icon shown; 0 x 0 for none
        unsigned char green; // of the custom picture; 0 for the error icon
    } cases[] = {
        {0x3, wxSize(32, 32), 0},
        {0x10010, wxSize(24, 24), 160},
        {0x0, wxSize(0, 0), 0},
    };
    for (const auto& c : cases) {
        ScopedWindow<zvkMessageDialog> dialog(new zvkMessageDialog(nullptr, "Message", c.flags, "Icons", custom));
        const auto icons = childrenOf<zvkStaticBitmap>(dialog.get());
        if (c.size == wxSize(0, 0)) {
            EXPECT_TRUE(icons.empty()) << std::hex << c.flags;
            continue;
        }
        ASSERT_EQ(icons.size(), 1u) << std::hex << c.flags;
        EXPECT_EQ(icons[0]->GetSize(), c.size) << std::hex << c.flags;
        dialog->Show();
        const wxImage shot = SaveShot(dialog.get(), "message_icon_" + std::to_string(c.flags));
        ASSERT_TRUE(shot.IsOk());
        // Above the centre: the error icon's disc, clear of its cross.
        const wxPoint p = icons[0]->GetPosition() + wxPoint(c.size.x / 2, c.size.y / 4);
        // For a 32 pixel icon the point is 16, 8 from its corner, for the custom one 12, 6. The
        // custom picture has to match exactly, the error icon only within a range.
        if (c.green) {
            EXPECT_EQ(shot.GetGreen(p.x, p.y), c.green);
        } else {
            EXPECT_GT(shot.GetRed(p.x, p.y), 150) << "the error icon is red";
            EXPECT_LT(shot.GetGreen(p.x, p.y), 110);
        }
        dialog->Hide();
    }
}

TEST_F(MessageDialogTest, TheBoxesPutTheirButtonsInOrderWithTheDefaultTheFlagsAsk)
{
    using Box = int (*)(wxWindow*, const std::string&, unsigned);
    // The flags move only the default, not the order: in the box of four, 0x10 gives 52, 0x200
    // gives 54, 0x40 gives 53 and 0x100 gives 51. Asking for a button the box lacks leaves its own
    // default: with zvkDEFAULT_NO the OK box stays at 50.
    const struct {
        Box box;
        unsigned flags;
        std::vector<int> buttons;
        int defaultButton;
    } cases[] = {
        {zvkMessageBox, 0x0, {50}, 50},
        {zvkMessageBox, zvkDEFAULT_NO, {50}, 50},
        {zvkMessageBoxYesNo, 0x0, {52, 53}, 52},
        {zvkMessageBoxYesNo, 0x20, {52, 53}, 52},
        {zvkMessageBoxYesNo, 0x60, {52, 53}, 53},
        {zvkMessageBoxYesAllNoCancel, 0x10, {52, 54, 53, 51}, 52},
        {zvkMessageBoxYesAllNoCancel, 0x200, {52, 54, 53, 51}, 54},
        {zvkMessageBoxYesAllNoCancel, 0x40, {52, 54, 53, 51}, 53},
        {zvkMessageBoxYesAllNoCancel, 0x100, {52, 54, 53, 51}, 51},
    };
    // The starting values match no case: if the hook never found a dialog, buttons would stay
    // empty and shown true, and the checks below would fail.
    for (const auto& c : cases) {
        std::vector<int> buttons;
        int defaultButton = 0;
        bool shown = true;
        // The hook is asked after the buttons are placed and the default is set but before the
        // dialog is shown, so everything can be read here without a modal loop.
        zvkSetModalHook([&](const zvkModalRequest&) {
            zvkMessageDialog* dialog = nullptr;
            for (wxWindow* window : wxTopLevelWindows) {
                if (auto* found = dynamic_cast<zvkMessageDialog*>(window))
                    dialog = found;
            }
            if (dialog) {
                buttons = idsOf(buttonsInRow(dialog));
                defaultButton = defaultId(dialog);
                shown = dialog->IsShown();
            }
            return zvkModalAnswer{77, {}};
        });
        EXPECT_EQ(c.box(nullptr, "Question?", c.flags), 77);
        // The hook refers to variables of this round by reference, so it is removed before they go
        // away.
        zvkSetModalHook({});
        EXPECT_EQ(buttons, c.buttons) << std::hex << c.flags;
        EXPECT_EQ(defaultButton, c.defaultButton) << std::hex << c.flags;
        EXPECT_FALSE(shown) << "the hook's answer shows nothing";
    }
}

TEST_F(MessageDialogTest, TheDefaultButtonHasTheFocusWhenShown)
{
    int focused = 0;
    // Queued before the box is opened, as that call does not return until the dialog ends. The
    // focus is read inside the modal loop because the dialog is gone once the box returns.
    whenModal(hasFocus, [&](zvkMessageDialog* dialog) {
        focused = wxWindow::FindFocus()->GetId();
        dialog->EndModal(zvkID_NO);
    });
    EXPECT_EQ(zvkMessageBoxYesNo(nullptr, "Delete the file?", 0x60), zvkID_NO);
    EXPECT_EQ(focused, zvkID_NO);
}

TEST_F(MessageDialogTest, EscapeTheCloseBoxAndButtonsEndTheModalRun)
{
    using Box = int (*)(wxWindow*, const std::string&, unsigned);
    // Escape and the close box give the same code, and Escape does so even when a Cancel button is
    // present, so callers get zvkID_ESCAPE and not the id of Cancel.
    const struct {
        const char* how;
        Box box;
        std::function<void(zvkMessageDialog*)> end;
        int result;
    } cases[] = {
        {"Escape", zvkMessageBox, [](zvkMessageDialog*) { wxUIActionSimulator().Char(WXK_ESCAPE); }, zvkID_ESCAPE},
        {"close box", zvkMessageBox, [](zvkMessageDialog* dialog) { dialog->Close(); }, zvkID_ESCAPE},
        {"Escape with Cancel", zvkMessageBoxYesAllNoCancel,
         [](zvkMessageDialog*) { wxUIActionSimulator().Char(WXK_ESCAPE); }, zvkID_ESCAPE},
        {"Return", zvkMessageBoxYesNo, [](zvkMessageDialog*) { wxUIActionSimulator().Char(WXK_RETURN); }, zvkID_YES},
        {"No clicked", zvkMessageBoxYesNo, [](zvkMessageDialog* dialog) { click(dialog, zvkID_NO); }, zvkID_NO},
    };
    for (const auto& c : cases) {
        // Simulated keys go to whatever window has the focus, so acting waits for hasFocus; a key
        // sent earlier could miss the dialog and leave it running.
        whenModal(hasFocus, c.end);
        EXPECT_EQ(c.box(nullptr, "Go on?", 0x8), c.result) << c.how;
    }
}

TEST_F(MessageDialogTest, TheHookIsAskedWithTheCaptionAsShown)
{
    ASSERT_EQ(zvkGetProgramName(), "Rostrix");
    // The recorder answers each request with zvkID_CANCEL, even for boxes that were given no such
    // button, so all three return without waiting for a user.
    ModalRecorder recorder(zvkID_CANCEL);
    EXPECT_EQ(zvkMessageBox(nullptr, "Disk ~B~full~#~", zvkICON_ERROR), zvkID_CANCEL);
    EXPECT_EQ(zvkAppMessageBox("Saved", zvkICON_INFORMATION), zvkID_CANCEL);
    zvkMessageDialog dialog(nullptr, "Which one?", 0, "Own caption");
    EXPECT_EQ(dialog.ShowModal(), zvkID_CANCEL);
    EXPECT_EQ(dialog.GetReturnCode(), zvkID_CANCEL);

    ASSERT_EQ(recorder.requests.size(), 3u);
    const std::string expected[][2] = {{"Rostrix", "Disk ~B~full~#~"},
                                       {"Rostrix", "Saved"},
                                       {"Own caption", "Which one?"}};
    // A box given no caption is asked about under the program's name, and the text arrives with
    // its markup codes untouched.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.requests[i].kind, "message box");
        EXPECT_EQ(recorder.requests[i].caption, expected[i][0]);
        EXPECT_EQ(recorder.requests[i].text, expected[i][1]);
    }
    EXPECT_EQ(dialog.GetTitle(), "Own caption");
}

TEST_F(MessageDialogTest, ChoicesAreExclusiveAndRepeatedIdsIgnored)
{
    const struct {
        bool firstChecked;
        bool secondChecked;
        int expected;
    } cases[] = {
        {false, true, 12},
        {true, true, 12},
        {false, false, -1},
        // Adding a choice unchecks the earlier ones.
        {true, false, -1},
    };
    // With two checked choices the later wins: 11 is checked, then adding 12 unchecks it, giving
    // 12. With none checked GetChoice gives -1, as it does with no choices at all.
    for (const auto& c : cases) {
        ScopedWindow<zvkMessageDialog> dialog(new zvkMessageDialog(nullptr, "Pick", 0, ""));
        EXPECT_EQ(dialog->GetChoice(), -1);
        dialog->AddChoice(11, "First", c.firstChecked);
        dialog->AddChoice(12, "Second", c.secondChecked);
        EXPECT_EQ(dialog->GetChoice(), c.expected) << c.firstChecked << c.secondChecked;
        EXPECT_FALSE(static_cast<wxRadioButton*>(dialog->FindWindow(11))->GetValue());
    }

    ScopedWindow<zvkMessageDialog> dialog(new zvkMessageDialog(nullptr, "Pick", 0, ""));
    dialog->AddChoice(11, "First", false);
    dialog->AddChoice(12, "Second", true);
    dialog->AddChoice(12, "Again", true);
    // Buttons and choices share one range of ids, so a button with id 12 is refused once a choice
    // has it. The second OK is refused whole: its request to be the default is dropped too.
    dialog->AddButton(12, "Clash", false);
    dialog->AddOKButton(false);
    dialog->AddOKButton(true);
    EXPECT_EQ(childrenOf<wxRadioButton>(dialog.get()).size(), 2u);
    EXPECT_EQ(buttonsInRow(dialog.get()).size(), 1u);
    EXPECT_EQ(defaultId(dialog.get()), -1) << "the repeated OK was ignored";

    // Selecting a choice checks it alone.
    wxCommandEvent select(wxEVT_RADIOBUTTON, 11);
    dialog->FindWindow(11)->GetEventHandler()->ProcessEvent(select);
    EXPECT_EQ(dialog->GetChoice(), 11);
    EXPECT_FALSE(static_cast<wxRadioButton*>(dialog->FindWindow(12))->GetValue());
}

TEST_F(MessageDialogTest, TheDoNotShowRecordIsWrittenOnlyWithTheCheckBoxAndAKey)
{
    // The record is loaded afresh for each question. The value is declared as false before Load,
    // so reading false does not by itself prove that a record was written; the count of keys at
    // the end of the test does.
    const auto stored = [](const std::string& key) {
        zvkRegFile record("HKEY_CURRENT_USER", "message_dialog\\" + key, 0, "Common");
        record.AddBool("is_turned_on", false);
        record.Load();
        return record.GetBool("is_turned_on");
    };
    const auto keys = [] { return zvkRegFile("HKEY_CURRENT_USER", "message_dialog", 0, "Common").GetSubKeyNames(); };

    {
        ScopedWindow<zvkMessageDialog> dialog(new zvkMessageDialog(nullptr, "No box", 0, ""));
        dialog->AddOKButton(true);
        click(dialog.get(), zvkID_OK);
        EXPECT_EQ(dialog->GetReturnCode(), zvkID_OK);
    }
    {
        ScopedWindow<zvkMessageDialog> dialog(new zvkMessageDialog(nullptr, "Blank key", 0, ""));
        // A key of only blanks still gets the check box, but even when it is checked no record is
        // written on closing.
        dialog->SetDoNotShowAgain(" \t ", 0);
        static_cast<wxCheckBox*>(dialog->FindWindow(zvkID_DO_NOT_SHOW_AGAIN))->SetValue(true);
        dialog->Close();
    }
    EXPECT_TRUE(keys().empty());

    const struct {
        const char* key;
        bool checked;
        bool closeBox;
        bool turnedOn;
    } cases[] = {
        {"BigFile", true, false, false},
        {"Overwrite", false, false, true},
        {"Closed", true, true, false},
    };
    // The stored value is the opposite of the check box: checked stores false, unchecked true. It
    // is written on the close box as well as on OK.
    for (const auto& c : cases) {
        ScopedWindow<zvkMessageDialog> dialog(new zvkMessageDialog(nullptr, "Hint", 0, ""));
        dialog->AddOKButton(true);
        dialog->SetDoNotShowAgain(c.key, 0);
        dialog->SetDoNotShowAgain(c.key, 0);
        ASSERT_EQ(childrenOf<wxCheckBox>(dialog.get()).size(), 1u);
        EXPECT_EQ(childrenOf<wxCheckBox>(dialog.get())[0]->GetLabel(), "Do not show this message again");
        static_cast<wxCheckBox*>(dialog->FindWindow(zvkID_DO_NOT_SHOW_AGAIN))->SetValue(c.checked);
        if (c.closeBox)
            dialog->Close();
        else
            click(dialog.get(), zvkID_OK);
        EXPECT_EQ(stored(c.key), c.turnedOn) << c.key;
    }
    EXPECT_EQ(keys().size(), 3u);
}

TEST_F(MessageDialogTest, ABoxWithIconFourButtonsAndTwoChoices)
{
    ScopedWindow<zvkMessageDialog> dialog(
        new zvkMessageDialog(nullptr,
                             "The file ~B~scan_1R.bmp~#~ already exists in the folder.\nWhat should be done with it?",
                             zvkICON_WARNING, "Copy files"));
    dialog->AddYesButton(true);
    dialog->AddYesToAllButton(false);
    dialog->AddNoButton(false);
    dialog->AddCancelButton(false);
    dialog->AddChoice(1, "Keep both files", false);
    dialog->AddChoice(2, "Replace the older file", true);
    dialog->Show();
    const wxImage shot = SaveShot(dialog.get(), "message_dialog");
    ASSERT_TRUE(shot.IsOk());

    // Nothing overlaps and everything lies inside the dialog.
    const wxRect client(wxPoint(0, 0), dialog->GetClientSize());
    std::vector<wxRect> parts;
    for (wxWindow* child : dialog->GetChildren()) {
        EXPECT_TRUE(client.Contains(child->GetRect())) << child->GetName();
        for (const wxRect& other : parts)
            EXPECT_FALSE(other.Intersects(child->GetRect())) << child->GetName();
        parts.push_back(child->GetRect());
    }
    const auto buttons = buttonsInRow(dialog.get());
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(idsOf(buttons), (std::vector<int>{52, 54, 53, 51}));
    EXPECT_EQ(buttons[1]->GetLabel(), "Yes to all");
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        // GetRight is the last column inside, so + 1 is the first one outside: a button at 100
        // that is 80 wide ends at 179, and the next starts at 185.
        EXPECT_EQ(buttons[i]->GetPosition().x, buttons[i - 1]->GetRect().GetRight() + 1 + 5) << "5 pixels apart";
        EXPECT_EQ(buttons[i]->GetPosition().y, buttons[0]->GetPosition().y);
    }
    EXPECT_EQ(client.GetRight() + 1 - buttons.back()->GetRect().GetRight() - 1, 10) << "right-aligned";

    const auto texts = childrenOf<zvkStaticText>(dialog.get());
    const auto choices = childrenOf<wxRadioButton>(dialog.get());
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_GT(choices[0]->GetPosition().y, texts[0]->GetRect().GetBottom());
    EXPECT_GT(choices[1]->GetPosition().y, choices[0]->GetRect().GetBottom());
    EXPECT_GT(buttons[0]->GetPosition().y, choices[1]->GetRect().GetBottom());
    EXPECT_EQ(dialog->GetChoice(), 2);
}

TEST_F(MessageDialogTest, EveryButtonHasItsCaptionInEnglishAndRussian)
{
    using Add = void (zvkMessageDialog::*)(bool);
    const struct {
        Add add;
        int id;
        const char* english;
        const char* russian;
    } buttons[] = {
        {&zvkMessageDialog::AddOKButton, 50, "OK", "ОК"},
        {&zvkMessageDialog::AddCancelButton, 51, "Cancel", "Отмена"},
        {&zvkMessageDialog::AddYesButton, 52, "Yes", "Да"},
        {&zvkMessageDialog::AddNoButton, 53, "No", "Нет"},
        {&zvkMessageDialog::AddYesToAllButton, 54, "Yes to all", "Да для всех"},
        {&zvkMessageDialog::AddAbortButton, 56, "Abort", "Прервать"},
        {&zvkMessageDialog::AddRetryButton, 57, "Retry", "Повторить"},
        {&zvkMessageDialog::AddSkipButton, 58, "Skip", "Пропустить"},
        {&zvkMessageDialog::AddSkipToAllButton, 59, "Skip to all", "Пропустить все"},
    };
    // Records message boxes raised while the languages are loaded and the captions are looked up;
    // the last line expects none.
    ModalRecorder translationErrors;
    for (const int language : {0, 1}) {
        // The language is set before the dialog is built, so that the captions of the buttons
        // added below come out in it.
        zvkInitProgram(language);
        ScopedWindow<zvkMessageDialog> dialog(new zvkMessageDialog(nullptr, "All", 0, ""));
        for (const auto& b : buttons)
            (dialog.get()->*b.add)(false);
        dialog->SetDoNotShowAgain("All", 0);
        // Labels are turned into UTF-8 to match the string literals; a conversion through the
        // current locale could lose the Cyrillic letters.
        for (const auto& b : buttons)
            EXPECT_EQ(dialog->FindWindow(b.id)->GetLabel().utf8_string(), language == 0 ? b.english : b.russian);
        EXPECT_EQ(dialog->FindWindow(zvkID_DO_NOT_SHOW_AGAIN)->GetLabel().utf8_string(),
                  language == 0 ? "Do not show this message again" : "Больше не показывать это сообщение");
    }
    EXPECT_TRUE(translationErrors.requests.empty());
}

/*
 * Drives the load page's subject search from the button press to the filled list, and also the
 * search dialog on its own. Tests write subject files into a sample folder, and find() clicks the
 * button while script.answer plays the user in the modal windows that open. What came of it is
 * read from the recorded requests, the list and the storage array. The last two tests open the
 * dialog without a search, for pictures and for simulated keys.
 */
#include "foundation/language.h"
#include "shell/find_yeb_dialog.h"
#include "shell/sample_folder.h"
#include "tests/shell_gui/load_page_fixture.h"
#include "uikit/advanced_button.h"
#include "uikit/choice_ctrl.h"
#include "uikit/message_dialog.h"
#include "uikit/text_ctrl.h"
#include "uikit/window_ids.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <fstream>

namespace {

class FindSubjectsTest : public LoadPageTest {
protected:
    void SetUp() override
    {
        LoadPageTest::SetUp();
        sample = zvkGetSampleFolder();
        // Existing folders are no error here, and parents are made as needed.
        std::filesystem::create_directories(sample);
    }

    // Runs the search; the dialog's fields are filled by the caller's
    // function before Find is pressed.
    void find(const std::function<void(zvkFindYEBDialog&)>& fill, int dialogAnswer = wxID_OK)
    {
        // One function answers all the modal windows of the search and tells them apart by kind.
        // It runs while Click() below is still at work, when fill and dialogAnswer are still
        // alive.
        script.answer = [&](const zvkModalRequest& request) {
            if (request.kind == zvkFindYEBDialogKind) {
                // The request is used only for its kind and text, so the open dialog itself is
                // found by type among the top-level windows.
                for (wxWindow* window : wxTopLevelWindows) {
                    if (auto* dialog = dynamic_cast<zvkFindYEBDialog*>(window)) {
                        EXPECT_EQ(dialog->GetFolder(), sample.string());
                        fill(*dialog);
                    }
                }
                // The code stands for the button that ended the dialog: wxID_OK starts the search,
                // wxID_CANCEL leaves without one.
                return zvkModalAnswer{dialogAnswer, {}};
            }
            // The test decides by the window's text, so it can stop the searching and let the
            // loading run, or the other way round.
            if (request.kind == "progress dialog")
                return zvkModalAnswer{cancelled(request.text) ? wxID_CANCEL : 0, {}};
            // Boxes of other kinds, such as the warning about a listed file, are closed with OK.
            return zvkModalAnswer{zvkID_OK, {}};
        };
        auto* button = dynamic_cast<zvkAdvancedButton*>(page->FindWindow(zvkIds.FindSubjects.GetId()));
        ASSERT_NE(button, nullptr);
        button->Click();
        script.answer = {}; // it refers to this call's arguments
    }

    std::vector<std::string> kinds() const
    {
        std::vector<std::string> result;
        for (const zvkModalRequest& request : script.requests)
            result.push_back(request.kind);
        return result;
    }

    std::filesystem::path sample;
    ModalScript script;
    // Which progress dialogs the user cancels, by their text.
    std::function<bool(const std::string&)> cancelled = [](const std::string&) { return false; };
};

TEST_F(FindSubjectsTest, LoadsTheMatchingSubjectsOfTheTreeSortedWithTheLastShown)
{
    // The search below is for "ann": Anna and JOHANN fit whatever the letter case, Boris does not.
    const std::string anna = writeSubject(sample / "anna.yeb", {"Anna", 1, "Group A", "hanna", {}});
    const std::string johann = writeSubject(sample / "sub" / "johann.yeb", {"JOHANN", 0, "group", "", {}});
    writeSubject(sample / "sub" / "deeper" / "boris.yeb", {"Boris", 0, "", "", {}});
    // Annabel fits by name, yet is expected to stay out because the extension is in capitals.
    writeSubject(sample / "sub" / "capital.YEB", {"Annabel", 0, "", "", {}});
    // Passed over without a word: the one message box expected below is about Anna.
    std::ofstream(sample / "sub" / "broken.yeb") << "not a subject";
    // The link leads back to the top folder, so a walk that followed it would meet the same files
    // again.
    std::filesystem::create_directory_symlink(sample, sample / "sub" / "loop");
    load("elsewhere.yeb", {"Zanna", 0, "", "", {}});
    const std::string zanna = (folder / "elsewhere.yeb").string();
    // Anna is listed before the search, so the search meets a file it already has.
    ASSERT_TRUE(page->LoadSubjectFile(anna));

    find([](zvkFindYEBDialog& dialog) { dialog.GetNameField()->SetValue("ann"); });

    // The listed Anna is warned about; the search goes on.
    EXPECT_EQ(kinds(),
              (std::vector<std::string>{zvkFindYEBDialogKind, "progress dialog", "progress dialog", "message box"}));
    EXPECT_EQ(script.requests[3].text, "File " + anna + " already loaded!");
    std::vector<std::string> expected{anna, johann, zanna};
    // Column 1 holds the paths and orders the rows. How the sample folder sorts against the test's
    // own folder is not fixed, so the order is computed.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(column(1), expected);
    EXPECT_EQ(list().GetFirstSelected(), 2);
    EXPECT_EQ(array.GetCurrentKey(), expected[2]);
    EXPECT_EQ(page->GetStatusLine()->GetText(), "Loaded YEB-files number: 3");
}

TEST_F(FindSubjectsTest, CategoriesAndSexComeFromTheChoices)
{
    // Only A passes both choices: B has sex 2 and C another category. "Group A" fits the choice
    // "group", so part of the text is enough and case does not count.
    writeSubject(sample / "a.yeb", {"A", 1, "Group A", "", {}});
    writeSubject(sample / "b.yeb", {"B", 2, "group", "", {}});
    writeSubject(sample / "c.yeb", {"C", 1, "Staff", "", {}});
    // Known stays listed although its sex 0 does not fit the choice: a search adds rows and
    // removes none.
    load("known.yeb", {"Known", 0, "group", "", {}});
    page->HandleColumnClick(2); // by name, ascending

    find([](zvkFindYEBDialog& dialog) {
        // The files hold three categories but one is offered, that of the loaded subject.
        EXPECT_EQ(dialog.GetCategoryChoice()->GetCount(), 1u);
        dialog.GetCategoryChoice()->SetSelection(0);
        dialog.GetSexChoice()->SetSelection(1);
    });
    EXPECT_EQ(column(2), (std::vector<std::string>{"A", "Known"}));
    // The last row becomes current, here Known, although the search has just added A.
    EXPECT_EQ(array.GetCurrentKey(), (folder / "known.yeb").string());
}

TEST_F(FindSubjectsTest, CloseSearchesNothing)
{
    writeSubject(sample / "a.yeb", {"A", 0, "", "", {}});
    find([](zvkFindYEBDialog&) {}, wxID_CANCEL);
    EXPECT_EQ(kinds(), (std::vector<std::string>{zvkFindYEBDialogKind}));
    EXPECT_EQ(list().GetItemCount(), 0);
}

TEST_F(FindSubjectsTest, CancelKeepsWhatWasFoundOrLoaded)
{
    for (const char* name : {"a.yeb", "b.yeb", "c.yeb"})
        writeSubject(sample / name, {name, 0, "", "", {}});
    struct Case {
        // Looked for inside the progress window's text; "(none)" occurs in neither, so that round
        // runs to its end.
        const char* cancelledText;
        int rows;
    } cases[] = {
        {"Searching", 1}, // the walk stops after the first file
        {"Loading", 0},   // the loading stops before the first
        {"(none)", 3},
    };
    for (const Case& c : cases) {
        // Rows left from the round before would be met as already loaded and spoil the count.
        dynamic_cast<zvkAdvancedButton*>(page->FindWindow(zvkIds.ClearSubjects.GetId()))->Click();
        ASSERT_EQ(list().GetItemCount(), 0);
        script.requests.clear();
        cancelled = [&c](const std::string& text) { return text.find(c.cancelledText) != std::string::npos; };
        find([](zvkFindYEBDialog&) {});
        EXPECT_EQ(list().GetItemCount(), c.rows) << c.cancelledText;
        EXPECT_EQ(static_cast<int>(array.GetStorageNames().size()), c.rows) << c.cancelledText;
    }
}

} // namespace

TEST_F(FindSubjectsTest, TheDialogShowsTheFolderAndItsFieldsInEachLanguage)
{
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        ScopedWindow<zvkFindYEBDialog> dialog(
            new zvkFindYEBDialog(wxTheApp->GetTopWindow(), sample.string(), {"Clinic", "Study"}));
        dialog->GetNameField()->SetValue(language == 0 ? "ann" : "ирина");
        dialog->Show();
        ASSERT_TRUE(WaitFor([&] { return dialog->IsShownOnScreen(); }));
        EXPECT_EQ(dialog->GetFolder(), sample.string());
        // Only the taking of the picture is checked, not how it looks.
        const wxImage shot = SaveShot(dialog.get(), language == 0 ? "find_dialog_eng" : "find_dialog_rus");
        EXPECT_TRUE(shot.IsOk());
    }
    zvkResetLanguage();
}

TEST_F(FindSubjectsTest, ReturnAndEscapeCloseAndTabGoesDownTheFields)
{
    ScopedWindow<zvkFindYEBDialog> dialog(new zvkFindYEBDialog(wizard.get(), sample.string(), {"Clinic"}));
    // The buttons' clicks are only counted: the dialog is not modal here.
    std::vector<int> clicks;
    // The handler does not call Skip(), so a click ends here and the dialog stays open for the
    // next case.
    dialog->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent& event) { clicks.push_back(event.GetId()); });
    dialog->Show();
    // Simulated keys go to the active window, so being visible is not enough.
    ASSERT_TRUE(WaitFor([&] { return dialog->IsShownOnScreen() && dialog->IsActive(); }));
    const auto focusOn = [](wxWindow* window) {
        window->SetFocus();
        return WaitFor([window] { return wxWindow::FindFocus() == window; });
    };
    wxUIActionSimulator keys;

    const struct {
        const char* what;
        wxWindow* focus;
        int key;
        // Return in a field is expected to click the wxID_CANCEL button; Find is clicked only when
        // it has the focus itself.
        int clicked;
    } cases[] = {
        {"Return in a field", dialog->GetNameField(), WXK_RETURN, wxID_CANCEL},
        {"Return on the keypad", dialog->GetRemarkField(), WXK_NUMPAD_ENTER, wxID_CANCEL},
        {"Escape", dialog->GetNameField(), WXK_ESCAPE, wxID_CANCEL},
        {"Return on Find", dialog->FindWindow(wxID_FIND), WXK_RETURN, wxID_FIND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        ASSERT_TRUE(focusOn(c.focus));
        keys.Char(c.key);
        EXPECT_TRUE(WaitFor([&] { return !clicks.empty(); }));
        Settle(); // a second click would have arrived by now
        EXPECT_EQ(clicks, std::vector<int>{c.clicked});
    }

    const std::vector<wxWindow*> order = {dialog->FindWindow(zvkIds.FindSubjectsBrowse.GetId()),
                                          dialog->GetNameField(),
                                          dialog->GetCategoryChoice(),
                                          dialog->GetSexChoice(),
                                          dialog->GetRemarkField(),
                                          dialog->FindWindow(wxID_FIND),
                                          dialog->FindWindow(wxID_CANCEL)};
    ASSERT_TRUE(focusOn(dialog->GetFolderField()));
    // A choice's focus lies on the button inside it, which the toolkit does
    // not report: GTK is asked.
    const auto focusIsIn = [&dialog](wxWindow* window) {
        // Null means that nothing has the focus yet, and the wait goes on.
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog->GetHandle()));
        return focus && (focus == window->GetHandle() || gtk_widget_is_ancestor(focus, window->GetHandle()));
    };
    // Each Tab is waited for before the next is sent, so a failure names the step that went wrong.
    for (std::size_t step = 0; step < order.size(); ++step) {
        keys.Char(WXK_TAB);
        EXPECT_TRUE(WaitFor([&] { return focusIsIn(order[step]); })) << "step " << step;
    }
}

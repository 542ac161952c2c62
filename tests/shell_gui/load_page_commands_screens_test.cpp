// Pictures of the main window's load page after File > and after Folder >>,
// with the personal-data and information tabs, in English and Russian, at
// the window's least size and a larger one; the subjects lie deep down, as
// the sample subjects do.
#include "foundation/modal_hook.h"
#include "shell/load_page.h"
#include "shell/rostrix_wizard.h"
#include "tests/shell/subject_files.h"
#include "tests/shell_gui/test_application.h"
#include "tests/support/gui_test.h"
#include "uikit/advanced_button.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/message_dialog.h"
#include "uikit/text_ctrl.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <gtest/gtest.h>
#include <wx/dirctrl.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of subjects with names in both alphabets, some with captures.
std::vector<std::string> writeSubjects(const fs::path& folder)
{
    // The order matters: the test picks files by index, 0 for berg, 1 for lind and 2 for ivanova.
    // The row count of five is also what the test expects after opening the folder, including the
    // two under sub/.
    const struct {
        const char* file;
        const char* name;
        const char* category;
        int captures;
    } subjects[] = {
        {"berg.yeb", "Anna Berg", "Clinic", 2},         {"lind.yeb", "Otto Lind", "Study", 1},
        {"ivanova.yeb", "Ирина Иванова", "Клиника", 3}, {"sub/petrov.yeb", "Пётр Петров", "", 0},
        {"sub/moss.yeb", "Eva Moss", "Study", 1},
    };
    std::vector<std::string> paths;
    for (const auto& subject : subjects) {
        zvkFrame frame("Frame");
        frame.SetString("Name", subject.name);
        frame.SetString("AdditionalData>Category", subject.category);
        // Keys count from 1, so two captures give Capture1 and Capture2, and zero leaves the
        // subject without any.
        for (int capture = 0; capture < subject.captures; ++capture)
            frame.SetFrame("Captures>Capture" + std::to_string(capture + 1), captureFrame({}, "20080226T125756"));
        fs::create_directories((folder / subject.file).parent_path());
        paths.push_back(writeSubjectFile(folder / subject.file, frame));
    }
    return paths;
}

// The selected item's label shows in the tree from its first letter.
void expectTreeSelectionInView(zvkLoadPage* page)
{
    wxTreeCtrl* tree = page->GetFolderTree()->GetTreeCtrl();
    wxRect label;
    // The last argument asks for the label's rectangle alone, without the icon. The call fails for
    // an item that is not visible, and the assertion then leaves only this helper, not the test.
    ASSERT_TRUE(tree->GetBoundingRect(tree->GetSelection(), label, true));
    EXPECT_GE(label.x, 0);
    // Ten pixels of the label are enough, as a long name may run past the right edge. In a tree
    // 205 wide, a label starting at 200 fails because 210 exceeds 205.
    EXPECT_LE(label.x + 10, tree->GetClientSize().x) << label.x;
}

// Each field of the tab lies whole inside it.
void expectFieldsWithin(wxWindow* tab, const std::vector<zvkTextCtrl*>& fields)
{
    const wxRect room(tab->GetClientSize());
    for (const zvkTextCtrl* field : fields) {
        // A field's own position is relative to its direct parent, which need not be the tab, so
        // it is converted through screen coordinates.
        const wxRect rect(tab->ScreenToClient(field->GetScreenPosition()), field->GetSize());
        EXPECT_TRUE(room.Contains(rect)) << rect.y << "+" << rect.height << " in " << room.height;
    }
}

// A missing window and one of another class both end as null here. The assertion returns only from
// this function, so callers check the resulting list count themselves.
void click(zvkLoadPage* page, int id)
{
    auto* button = dynamic_cast<zvkAdvancedButton*>(page->FindWindow(id));
    ASSERT_NE(button, nullptr) << id;
    button->Click();
}

} // namespace

TEST(LoadPageCommandsScreens, AfterFileOpenAndAfterFolderOpen)
{
    PrivateFolders folders;
    TempDir subjects;
    const std::vector<std::string> paths = writeSubjects(subjects / "home" / "practitioner" / "Documents" / "Rostrix" /
                                                         "DemoData" / "Eng");
    for (const char* language : {"eng", "rus"}) {
        auto application = makeTestApplication();
        ASSERT_TRUE(application->Start({"/opt/tamzo/rostrix", std::string("lang=") + language}));
        ScopedWindow<RostrixWizard> window(new RostrixWizard(nullptr));
        window->Show();
        // A maximized window might not take the sizes set below.
        window->Maximize(false);
        zvkLoadPage* page = window->GetLoadPage();
        // The file dialog answers with the chosen files; every question with Yes.
        std::string chosenFiles;
        // The text is captured by reference, so the dialog answers with whatever was assigned last
        // before the click. The hook must therefore be removed before chosenFiles goes out of
        // scope.
        zvkSetModalHook([&chosenFiles](const zvkModalRequest& request) {
            if (request.kind == zvkFileDialogKind)
                return zvkModalAnswer{wxID_OK, chosenFiles};
            return zvkModalAnswer{zvkID_YES, {}};
        });
        for (const wxSize size : {wxSize(750, 550), wxSize(1024, 768)}) {
            window->SetSize(wxRect(wxPoint(0, 0), size));
            const std::string suffix = std::string(language) + "_" + std::to_string(size.x);

            page->GetFolderTree()->SetPath(zvkToWxString(paths[0]));
            // Several chosen files travel as one string, each path ended by a line break; these
            // two give the two rows asserted below.
            chosenFiles = paths[2] + "\n" + paths[1] + "\n";
            click(page, wxID_OPEN);
            ASSERT_EQ(page->GetSubjectList()->GetItemCount(), 2);
            Settle();
            SaveShot(window.get(), "load_page_file_open_" + suffix);

            click(page, zvkIds.OpenFolder.GetId());
            // Five rows, not seven: the two subjects already loaded from this folder must not
            // appear twice.
            ASSERT_EQ(page->GetSubjectList()->GetItemCount(), 5);
            Settle();
            SaveShot(window.get(), "load_page_folder_open_" + suffix);
            expectTreeSelectionInView(page);

            page->GetNotebook()->SetSelection(2);
            Settle();
            SaveShot(window.get(), "load_page_information_" + suffix);
            expectFieldsWithin(page->GetNotebook()->GetPage(2), page->GetInformationFields());
            // Back to the first tab, so that the next size starts from the same view as this one.
            page->GetNotebook()->SetSelection(0);

            // Emptying the list lets the next size expect two rows again after opening files.
            click(page, zvkIds.ClearSubjects.GetId());
            ASSERT_EQ(page->GetSubjectList()->GetItemCount(), 0);
        }
        zvkSetModalHook({});
        // The window goes before OnExit, while the application it was made under is still running;
        // page must not be used after this.
        window.reset();
        application->OnExit();
    }
}

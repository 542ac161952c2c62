// The screens with the most text in the languages whose words run longest:
// each is written as a picture to look at, and no button may be narrower
// than its caption.
#include "foundation/language.h"
#include "foundation/program_environment.h"
#include "shell/find_yeb_dialog.h"
#include "shell/load_page_tabs.h"
#include "shell/sample_folder.h"
#include "tests/shell_gui/load_page_fixture.h"
#include "tests/support/modal_recorder.h"
#include "uikit/about_dialog.h"
#include "uikit/advanced_button.h"
#include "uikit/message_dialog.h"
#include "uikit/pictures.h"

#include <wx/notebook.h>

#include <string>

namespace {

const char* const languages[] = {"Ger", "Fra", "Pol", "Lit", "Lat", "Est", "Rom"};

// Every owner-drawn button under the window that is shown and narrower than
// its caption needs.
void collectCutButtons(wxWindow* window, std::vector<std::string>& cut)
{
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown())
            continue;
        if (const auto* button = dynamic_cast<zvkAdvancedButton*>(child)) {
            if (button->GetSize().x < button->GetBestSize().x)
                cut.push_back(button->GetLabel().utf8_string());
        }
        collectCutButtons(child, cut);
    }
}

std::vector<std::string> cutButtons(wxWindow* window)
{
    std::vector<std::string> cut;
    collectCutButtons(window, cut);
    return cut;
}

class LanguageScreensTest : public LoadPageTest {
protected:
    void TearDown() override
    {
        LoadPageTest::TearDown();
        zvkResetLanguage();
    }

    // The load page in the language, showing a subject and its capture.
    void showLoadPage(const std::string& label)
    {
        zvkInitProgram(zvkFindLanguageByLabel(label));
        makePage();
        const std::filesystem::path sample = zvkGetSampleFolder();
        std::filesystem::create_directories(sample);
        load("anna.yeb", {"Anna Berg", 1, "Clinic", "First visit", {1, 1}});
        load("otto.yeb", {"Otto Lind", 0, "Study", "", {1}});
        page->SelectSubjectRow(0);
        page->GetNotebook()->SetSelection(1);
        wxListView* captures = page->GetCapturesTab()->captureList;
        captures->Select(0);
        Settle();
    }

    ModalRecorder boxes;
};

} // namespace

TEST_F(LanguageScreensTest, LoadPageFindDialogAboutAndAFourButtonBox)
{
    for (const char* label : languages) {
        SCOPED_TRACE(label);
        showLoadPage(label);
        SaveShot(wizard.get(), std::string("language_load_page_") + label);
        EXPECT_EQ(cutButtons(wizard.get()), std::vector<std::string>{});

        {
            ScopedWindow<zvkFindYEBDialog> find(
                new zvkFindYEBDialog(wizard.get(), zvkGetSampleFolder(), {"Clinic", "Study"}));
            find->Show();
            WaitFor([&] { return find->IsShownOnScreen(); });
            SaveShot(find.get(), std::string("language_find_dialog_") + label);
            EXPECT_EQ(cutButtons(find.get()), std::vector<std::string>{});
        }
        {
            ScopedWindow<zvkAboutDialog> about(
                new zvkAboutDialog(nullptr, zvkLoadBitmap("ABOUT_JQF_LOGO", wxBITMAP_TYPE_PNG), wxColour(13, 0, 76)));
            about->Show();
            WaitFor([&] { return about->IsShownOnScreen(); });
            SaveShot(about.get(), std::string("language_about_") + label);
            EXPECT_EQ(cutButtons(about.get()), std::vector<std::string>{});
        }
        {
            ScopedWindow<zvkMessageDialog> box(
                new zvkMessageDialog(nullptr, "scan_1R.bmp", zvkICON_WARNING, "Rostrix"));
            box->AddYesButton(true);
            box->AddYesToAllButton(false);
            box->AddNoButton(false);
            box->AddCancelButton(false);
            box->SetDoNotShowAgain("Languages", 0);
            box->Show();
            WaitFor([&] { return box->IsShownOnScreen(); });
            SaveShot(box.get(), std::string("language_message_box_") + label);
            EXPECT_EQ(cutButtons(box.get()), std::vector<std::string>{});
        }
    }
    // The language names have no entry for Polish, so the About dialog's
    // current language has no name there; every other text is found.
    for (const std::string& message : boxes.messages())
        EXPECT_EQ(message, "DICTIONARY: tr_Locale\nSTRING: Polish\nERROR: String not found in the dictionary");
}

/*
 * Opens the program's main window on a private data folder and checks what the user sees and what
 * stays in the settings: the load page, the hidden subject and container pages, the language, the
 * action menu and the layout. Samples must be on disk before open(), because the window reads
 * their folder as it starts. The pages work on the window's storage array, so choosing a row on
 * the load page changes the subject selected there. Settings written on closing can be read only
 * after closeWindow() or close(), and a test that opens several windows closes each before the
 * next.
 */
#include "container/gui/qzr_container.h"
#include "foundation/reg_file.h"
#include "shell/load_page.h"
#include "shell/load_page_tabs.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_container_page.h"
#include "shell/rostrix_wizard.h"
#include "shell/subject_panel_page.h"
#include "shell/subjects_panel.h"
#include "tests/shell/subject_files.h"
#include "tests/shell_gui/action_menu.h"
#include "tests/shell_gui/layout_faults.h"
#include "tests/shell_gui/program_runner.h"
#include "tests/shell_gui/test_application.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "uikit/advanced_button.h"
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dirctrl.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string demoTool = std::string(ROSTRIX_BINARY_DIR) + "/make_demo_data";

// The main window started as the program starts it, on the samples of a
// private data folder.
class RostrixWizardTest : public ::testing::Test {
protected:
    fs::path home() const { return m_folders.data() / "tamzo"; }
    fs::path demo() const { return home() / "DemoData"; }

    // The tool gets no target argument and finds the data folder through the environment, so a
    // test that moves the folder must do so before this call. The quotes keep a path with spaces
    // in one piece.
    void writeSamples()
    {
        std::string command = "'";
        command += demoTool;
        command += "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // Call close() before opening again in the same test: the application is replaced here before
    // the old window is reset, so that window would outlive the application it was made under.
    RostrixWizard* open(const std::vector<std::string>& options = {})
    {
        std::vector<std::string> arguments = {"/opt/tamzo/rostrix"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        m_application = makeTestApplication();
        // ASSERT macros return without a value and so cannot be used in a function that returns a
        // pointer; EXPECT records the failure instead.
        EXPECT_TRUE(m_application->Start(arguments));
        m_window.reset(new RostrixWizard(nullptr));
        m_window->Show();
        return m_window.get();
    }

    // Leaves the application running, for tests that read back what the window stored as it
    // closed.
    void closeWindow() { m_window.reset(); }

    // May be called repeatedly: TearDown calls it again after a test has closed things itself, and
    // then finds no window and no application to end.
    void close()
    {
        closeWindow();
        if (m_application)
            m_application->OnExit();
        m_application.reset();
    }

    void TearDown() override { close(); }

    // Needs an open window, since the pointer is used unchecked.
    std::vector<std::string> loadedKeys() const { return m_window->GetStorageArray().GetStorageNames(); }

    ModalRecorder m_boxes{wxID_OK};

private:
    PrivateFolders m_folders;
    std::unique_ptr<TestApplication, TestApplicationDeleter> m_application;
    ScopedWindow<RostrixWizard> m_window;
};

// The captures tab in front, its first row selected as by a click.
void selectFirstCapture(zvkLoadPage* page)
{
    // The tab is brought forward before the row is chosen, and Settle then lets the selection's
    // events be handled, so callers can read the lists that depend on it.
    page->GetNotebook()->SetSelection(1);
    page->GetCapturesTab()->captureList->Select(0);
    Settle();
}

// The first-level items of the load page's folder tree.
std::vector<std::string> folderTreeSections(zvkLoadPage* page)
{
    std::vector<std::string> sections;
    // The control is found by its window name. If it is missing or of another type the result is
    // empty, so the caller's comparison fails instead of a null pointer being used.
    auto* tree = dynamic_cast<wxGenericDirCtrl*>(wxWindow::FindWindowByName("treeCtrl", page));
    if (!tree)
        return sections;
    const wxTreeCtrl* items = tree->GetTreeCtrl();
    // The cookie carries the position between GetFirstChild and GetNextChild, so both calls must
    // share this one variable.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = items->GetFirstChild(tree->GetRootId(), cookie); item.IsOk();
         item = items->GetNextChild(tree->GetRootId(), cookie))
        sections.push_back(items->GetItemText(item).utf8_string());
    return sections;
}

} // namespace

TEST_F(RostrixWizardTest, ShowsTheLoadPageAloneWithARowPerSampleFile)
{
    writeSamples();
    // An upper-case extension counts; a folder linking back is not entered.
    fs::copy_file(demo() / "Eng" / "Clinic" / "Karl Lund.yeb", demo() / "Eng" / "Copy.YEB");
    // Following this link would find the same files again under longer paths and push the count
    // above 7.
    fs::create_directory_symlink(demo() / "Eng", demo() / "Eng" / "Clinic" / "loop");

    RostrixWizard* window = open();
    // The subject and container pages exist as objects, but only the load page is among the
    // window's pages.
    ASSERT_EQ(window->GetPages().size(), 1u);
    EXPECT_EQ(window->GetCurrentPage(), window->GetLoadPage());
    EXPECT_EQ(window->GetLoadPage()->GetTitle(), "Load");
    EXPECT_FALSE(window->GetPanelMenuBar()->IsShown());
    for (const auto* bar : {&window->GetLeftButtons(), &window->GetRightButtons()})
        for (const zvkWizard::BarButton& entry : *bar)
            EXPECT_FALSE(entry.button->IsShown());
    EXPECT_TRUE(window->IsMaximized());
    EXPECT_EQ(zvkQZRCaptureStorage::MaxFileSets, 2);

    // The sample tool writes six subjects into Eng, as the language cases below expect, and
    // Copy.YEB is the seventh.
    EXPECT_EQ(window->GetLoadPage()->GetSubjectList()->GetItemCount(), 7);
    EXPECT_EQ(window->GetLoadPage()->GetStatusLine()->GetText(), "Loaded YEB-files number: 7");
    std::vector<std::string> keys = loadedKeys();
    ASSERT_EQ(keys.size(), 7u);
    // Keys are full paths with their spelling kept, upper-case extension included. The second path
    // lies in a subfolder, so it shows that the search goes below the top folder.
    EXPECT_NE(std::find(keys.begin(), keys.end(), (demo() / "Eng" / "Copy.YEB").string()), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), (demo() / "Eng" / "Clinic" / "Irene Jones.yeb").string()),
              keys.end());
    EXPECT_TRUE(m_boxes.requests.empty());

    // Neither the page choice nor the subject page's command leave the load
    // page.
    window->ChoosePage();
    EXPECT_EQ(window->GetCurrentPage(), window->GetLoadPage());
    // The command is sent straight to the window's handler, so it is tested even though the page
    // it leads to is disabled.
    wxCommandEvent goToSubjects(wxEVT_MENU, zvkIds.GoToSubjectPage.GetId());
    window->GetEventHandler()->ProcessEvent(goToSubjects);
    EXPECT_EQ(window->GetCurrentPage(), window->GetLoadPage());

    // A subject with a capture selected, as the user sees it.
    zvkLoadPage* page = window->GetLoadPage();
    page->SelectSubjectRow(0);
    selectFirstCapture(page);
    // The processed data are listed only for a selected capture, so a filled list shows that the
    // selection went through.
    EXPECT_GT(page->GetCapturesTab()->processedDataList->GetCount(), 0u);
    SaveShot(window, "rostrix_wizard_eng");
}

TEST_F(RostrixWizardTest, SamplesComeFromTheLanguagesFolderElseFromTheEnglishOne)
{
    writeSamples();
    // `russianFolder` says whether Rus is in place at start-up; `folder` and `subjects` are the
    // expected outcome. In the third case Russian is asked for without its folder, so the six
    // English subjects are expected instead of three.
    struct LanguageCase {
        std::vector<std::string> options;
        bool russianFolder;
        std::string folder;
        std::size_t subjects;
    };
    const std::vector<LanguageCase> cases = {
        {{}, true, "Eng", 6},
        {{"lang=rus"}, true, "Rus", 3},
        {{"lang=rus"}, false, "Eng", 6},
    };
    for (const LanguageCase& entry : cases) {
        SCOPED_TRACE(entry.options.empty() ? entry.folder : entry.folder + " with " + entry.options[0]);
        // The folder is moved out of DemoData altogether rather than renamed inside it, and goes
        // back at the end of the round once the window is closed.
        if (!entry.russianFolder)
            fs::rename(demo() / "Rus", home() / "Rus aside");
        RostrixWizard* window = open(entry.options);
        const std::vector<std::string> keys = loadedKeys();
        EXPECT_EQ(keys.size(), entry.subjects);
        // A position of 0 from rfind means the key starts with the folder. The added slash keeps a
        // folder whose name merely begins with the same letters from matching.
        for (const std::string& key : keys)
            EXPECT_EQ(key.rfind((demo() / entry.folder).string() + "/", 0), 0u) << key;
        if (entry.folder == "Rus") {
            EXPECT_EQ(window->GetLoadPage()->GetTitle(), "Загрузка");
            // The toolkit's own texts follow the language too.
            EXPECT_EQ(folderTreeSections(window->GetLoadPage()),
                      (std::vector<std::string>{"Начальный каталог", "Рабочий стол", "/"}));
            zvkLoadPage* page = window->GetLoadPage();
            page->SelectSubjectRow(0);
            selectFirstCapture(page);
            SaveShot(window, "rostrix_wizard_rus");
        }
        close();
        if (!entry.russianFolder)
            fs::rename(home() / "Rus aside", demo() / "Rus");
    }
}

// The data folder's default place, ~/.local/share, passes a dot folder: the
// tree still opens at the samples.
TEST_F(RostrixWizardTest, TheFolderTreeOpensAtTheSamplesUnderAHiddenFolder)
{
    const fs::path hidden = home().parent_path() / ".local" / "share";
    fs::create_directories(hidden);
    // Must come before both writeSamples() and open(), since the tool and the program each take
    // the data folder from this variable.
    setenv("XDG_DATA_HOME", hidden.c_str(), 1);
    writeSamples();
    RostrixWizard* window = open();
    auto* tree = dynamic_cast<wxGenericDirCtrl*>(wxWindow::FindWindowByName("treeCtrl", window->GetLoadPage()));
    ASSERT_NE(tree, nullptr);
    const std::string samples = (hidden / "tamzo" / "DemoData" / "Eng").string();
    // Only the start of the path is compared, so a place inside the samples folder passes as well.
    EXPECT_EQ(zvkToStdString(tree->GetPath()).rfind(samples, 0), 0u) << zvkToStdString(tree->GetPath());
}

TEST_F(RostrixWizardTest, WithoutSamplesTheListIsEmptyAndTheActionMenuOffersTheSubjectPage)
{
    // With the debug option the window keeps its normal size, whereas a plain start maximizes it.
    RostrixWizard* window = open({"debug"});
    EXPECT_FALSE(window->IsMaximized());
    EXPECT_EQ(window->GetLoadPage()->GetSubjectList()->GetItemCount(), 0);

    std::vector<std::string> labels = openActionMenu(window);
    const std::vector<std::string> withoutSubjects = {"Go to subject's page", "-New subject"};
    // Guards the range built below, which would run past the end of a shorter list. Entries after
    // the first two are not compared.
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 2), withoutSubjects);
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "-Save changes..."), labels.end());

    // The items follow the register: with an allowed subject, saving too.
    writeSamples();
    // The samples appeared after the window had read its folder, so one file has to be loaded by
    // hand to fill the register.
    EXPECT_TRUE(window->GetLoadPage()->LoadSubjectFile((demo() / "Eng" / "Anna Berg.yeb").string()));
    labels = openActionMenu(window);
    const std::vector<std::string> withSubjects = {"Go to subject's page", "-New subject", "|", "-Save changes..."};
    ASSERT_GE(labels.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 4), withSubjects);
}

TEST_F(RostrixWizardTest, ClosingKeepsTheLastFileToSaveSetting)
{
    open();
    closeWindow();
    zvkRegFile settings("HKEY_CURRENT_USER", "RostrixWizard", 0, "Common");
    // The second argument is the value returned when nothing is stored. Getting "absent" back
    // would mean that the window wrote no such setting as it closed.
    settings.AddString("last_file_to_save", "absent");
    settings.Load();
    EXPECT_EQ(settings.GetString("last_file_to_save"), "");
}

TEST_F(RostrixWizardTest, TheHiddenSubjectPageListsTheSubjectsAndGivesEachACurrentCapture)
{
    // The names are written out of order and in mixed case to test the sorting. The list shows
    // alpha, Beta, Gamma, so case is ignored; plain byte order would put Beta first.
    for (const char* name : {"Gamma", "alpha", "Beta"}) {
        zvkFrame subject("Frame");
        subject.SetString("Name", name);
        subject.SetFrame("Captures>Capture1", captureFrame({"1R.bmp"}, "20080226T125756"));
        subject.SetFrame("Captures>Capture2", captureFrame({"1R.bmp"}, "20080227T125756"));
        fs::create_directories(demo() / "Eng");
        writeSubjectFile(demo() / "Eng" / (std::string(name) + ".yeb"), subject);
    }
    // Each call loads the settings afresh from the store, so a call after closing sees what was
    // saved and not an earlier copy.
    const auto panelSettings = [] {
        zvkRegFile settings("HKEY_CURRENT_USER", "CaptureStoragePanel", 1, "Common");
        settings.AddString("last_file_path", "");
        settings.Load();
        return settings;
    };
    const auto databaseFolder = [] {
        zvkRegFile common("HKEY_CURRENT_USER", "", 1, "Common");
        common.AddString("DB_path", "");
        common.Load();
        return common.GetString("DB_path");
    };
    zvkRegFile settings = panelSettings();
    // Stored before the window opens and compared after it closes, to show that the panel writes
    // back the path it read.
    settings.SetString("last_file_path", "/kept/as/read");
    settings.Save();
    // Checked before the window exists, so that the different value found at the end can be put
    // down to this run.
    ASSERT_EQ(databaseFolder(), "");

    RostrixWizard* window = open();
    ASSERT_EQ(window->GetPages().size(), 1u);
    zvkSubjectPanelPage* page = window->GetSubjectPage();
    // Being disabled and hidden does not cut the page off from the data: its panel fills with the
    // subjects as they load.
    EXPECT_FALSE(page->enabled);
    EXPECT_FALSE(page->IsShown());
    zvkSubjectsPanel* panel = page->GetSubjectsPanel();
    wxListView& subjects = *panel->GetSubjectList();
    ASSERT_EQ(subjects.GetItemCount(), 3);
    for (long row = 0; row < 3; ++row) {
        EXPECT_EQ(subjects.GetItemText(row, 0), std::to_string(row + 1) + ".");
        EXPECT_EQ(subjects.GetItemText(row, 1), (std::vector<std::string>{"alpha", "Beta", "Gamma"}[row]));
    }

    // The hidden panel made each subject's first capture current as it came;
    // the load page's captures tab selects it.
    zvkLoadPage* loadPage = window->GetLoadPage();
    // Selecting a row changes which subject the shared array reports as selected, so the loop
    // reaches each storage in turn.
    for (long row = 0; row < 3; ++row) {
        loadPage->SelectSubjectRow(row);
        const auto storage = window->GetStorageArray().GetSelected();
        ASSERT_TRUE(storage);
        EXPECT_EQ(storage->GetCurrentCaptureName(), "Capture1");
        EXPECT_EQ(loadPage->GetCapturesTab()->captureList->GetFirstSelected(), 0);
    }

    // The second row in the page colour brightened to full strength.
    panel->SelectRow(&subjects, 0);
    // Row 0 holds the selection, so the two rows compared here show their ordinary background.
    EXPECT_EQ(subjects.GetItemBackgroundColour(1), wxColour(255, 241, 210));
    EXPECT_EQ(subjects.GetItemBackgroundColour(2), *wxWHITE);

    // The panel's settings are stored as the window closes, so reading them earlier would prove
    // nothing.
    close();
    EXPECT_EQ(panelSettings().GetString("last_file_path"), "/kept/as/read");
    EXPECT_NE(databaseFolder(), "");
}

TEST_F(RostrixWizardTest, TheContainerPageStaysHiddenAndItsContainersKeepTheirSettings)
{
    RostrixWizard* window = open();
    zvkQZRContainerPage* page = window->GetContainerPage();
    ASSERT_NE(page, nullptr);
    // The page is built but not added to the window, and no storage array is handed to it, so it
    // does not follow the loaded subjects.
    EXPECT_FALSE(window->ContainsPage(page));
    EXPECT_FALSE(page->enabled);
    EXPECT_EQ(page->GetStorageArray(), nullptr);
    EXPECT_TRUE(page->IsCalibrationRequired());
    EXPECT_EQ(page->GetNotebook()->GetPageCount(), 1u);
    EXPECT_EQ(page->GetContainer(0)->GetItemCount(), 0);
    EXPECT_EQ(page->GetTitle(), "QZR-images");
    // The containers write their settings when they are destroyed with the window, so it has to go
    // before the store is read.
    closeWindow();

    for (const char* set : {"WithoutFilter", "WithFilter"}) {
        SCOPED_TRACE(set);
        std::string key = "qzr_container\\";
        key += set;
        zvkRegFile stored("HKCU", key, 0, "");
        // The default is the opposite of the expected value, so a missing entry would give true
        // and fail the check.
        stored.AddBool("sectors_synchronized", true);
        stored.Load();
        EXPECT_FALSE(stored.GetBool("sectors_synchronized"));
        std::vector<std::string> records = zvkRegFile("HKCU", key + "\\attributes", 0, "").GetSubKeyNames();
        // Sorted first, so that the comparison does not depend on the order in which the store
        // lists its records.
        std::sort(records.begin(), records.end());
        EXPECT_EQ(records, std::vector<std::string>({"centering_method", "noise_filter", "view_scheme"}));
    }
}

// From the window's smallest size of 750 x 550 up, in both languages, with
// and without a photo: every control of every tab has its room.
TEST_F(RostrixWizardTest, EveryControlOfTheLoadPageKeepsItsRoom)
{
    writeSamples();
    for (const char* language : {"eng", "rus"}) {
        // The language is a start-up option, so each one needs a fresh application and window.
        RostrixWizard* window = open({std::string("lang=") + language});
        zvkLoadPage* page = window->GetLoadPage();
        // A start without the debug option leaves the window maximized, which would get in the way
        // of the sizes set below.
        window->Maximize(false);
        EXPECT_EQ(window->GetMinSize(), wxSize(750, 550)) << language;
        for (const wxSize size : {wxSize(750, 550), wxSize(1024, 768)}) {
            window->SetSize(wxRect(wxPoint(0, 0), size));
            // Confirms that the size was really taken; otherwise the layout would be judged at
            // some other size than the one reported.
            EXPECT_EQ(window->GetSize(), size);
            for (long row = 0; row < page->GetSubjectList()->GetItemCount(); ++row) {
                page->SelectSubjectRow(row);
                for (int tab = 0; tab < 3; ++tab) {
                    page->GetNotebook()->SetSelection(static_cast<size_t>(tab));
                    // A tab just selected may not be on screen yet, and its controls can be
                    // measured properly only once it is.
                    WaitFor([&] { return page->GetNotebook()->GetPage(static_cast<size_t>(tab))->IsShownOnScreen(); });
                    std::vector<std::string> faults;
                    collectLayoutFaults(page, faults);
                    // Names the failing combination, for example "eng 750x550 row 0 tab 1".
                    const std::string where = std::string(language) + " " + std::to_string(size.x) + "x" +
                        std::to_string(size.y) + " row " + std::to_string(row) + " tab " + std::to_string(tab);
                    EXPECT_EQ(faults, std::vector<std::string>{}) << where;
                    // The picture's name holds language, width and tab but not the row, so later
                    // rows would overwrite it. Taking only row 0 gives 2 x 2 x 3 = 12 pictures.
                    if (row == 0)
                        SaveShot(window,
                                 "load_page_" + std::string(language) + "_" + std::to_string(size.x) + "_tab" +
                                     std::to_string(tab));
                }
            }
        }
        close();
    }
}

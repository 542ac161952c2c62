// The load page's ways in for a user's own subject files, in the installed
// program: File > with the program's file dialog, and Find... over a folder
// chosen with Browse.
#include "tests/e2e/load_page_user.h"
#include "tests/e2e/screen_text.h"
#include "tests/support/gui_test.h"
#include "tools/subject_register/subject_register_files.h"

#include <wx/defs.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// The installed samples, as the program lists them at start.
constexpr std::size_t sampleCount = 6;

using LoadPageFileDialog = LoadPageUserTest;
using LoadPageBadChoices = LoadPageUserTest;
using LoadPageFind = LoadPageUserTest;
using LoadPageFolder = LoadPageUserTest;

} // namespace

// File > opens the program's file dialog; its name box, clicked, takes the
// whole path of a subject file in a folder of the user's, and Return lists
// the subject, which the page then shows.
TEST_F(LoadPageFileDialog, ATypedPathOfASubjectFileIsListed)
{
    const std::string subject = WriteSubjectRegisterFiles(files / "Register", 1).front();
    ASSERT_NO_FATAL_FAILURE(startAndWait());
    ASSERT_TRUE(waitForText(mainWindow, rowNumber(sampleCount)));

    ASSERT_TRUE(clickText(mainWindow, "File >"));
    const std::optional<Window> dialog = waitForDialog("Open data file");
    ASSERT_TRUE(dialog) << "no file dialog";
    ASSERT_NO_FATAL_FAILURE(enterFileName(*dialog, subject));
    ASSERT_TRUE(desktop->waitUntilGone(*dialog));
    EXPECT_TRUE(waitForText(mainWindow, subjectNameIn(subject))) << subject;
    shot("e2e_file_dialog_listed");
}

// Escape leaves the dialog and the list as they were; a chosen file that
// holds no subject is refused with the read error, and the list stays.
TEST_F(LoadPageBadChoices, CancelChangesNothingAndAForeignFileGetsTheReadError)
{
    const fs::path foreign = files / "notes.yeb";
    std::ofstream(foreign) << "not a subject";
    ASSERT_NO_FATAL_FAILURE(startAndWait());
    ASSERT_TRUE(waitForText(mainWindow, rowNumber(sampleCount)));

    ASSERT_TRUE(clickText(mainWindow, "File >"));
    std::optional<Window> dialog = waitForDialog("Open data file");
    ASSERT_TRUE(dialog) << "no file dialog";
    ASSERT_TRUE(desktop->waitForFocus(*dialog));
    desktop->press(WXK_ESCAPE);
    ASSERT_TRUE(desktop->waitUntilGone(*dialog));
    EXPECT_TRUE(waitForText(mainWindow, rowNumber(sampleCount)));

    ASSERT_TRUE(clickText(mainWindow, "File >"));
    dialog = waitForDialog("Open data file");
    ASSERT_TRUE(dialog) << "no file dialog";
    ASSERT_NO_FATAL_FAILURE(enterFileName(*dialog, foreign.string()));
    // The message boxes bear the program's name, as its main window does.
    const std::optional<Window> message = waitForDialog("Rostrix");
    ASSERT_TRUE(message) << "no read error";
    EXPECT_TRUE(waitForText(*message, "File read error:"));
    SaveScreenshot(desktop->grabSettled(*message), "e2e_file_dialog_read_error");
    ASSERT_TRUE(desktop->waitForFocus(*message));
    desktop->press(WXK_RETURN);
    ASSERT_TRUE(desktop->waitUntilGone(*message));
    EXPECT_TRUE(waitForText(mainWindow, rowNumber(sampleCount)));
}

// Find... searches the folder chosen with its Browse button, in the
// toolkit's folder chooser, and lists what it finds there.
TEST_F(LoadPageFind, BrowseChoosesAnotherFolderWhoseSubjectsAreFound)
{
    const std::vector<std::string> subjects = WriteSubjectRegisterFiles(files / "Found", 3);
    ASSERT_NO_FATAL_FAILURE(startAndWait());
    ASSERT_TRUE(waitForText(mainWindow, rowNumber(sampleCount)));

    ASSERT_TRUE(clickText(mainWindow, "Find..."));
    const std::optional<Window> search = waitForDialog("Find YEB-files");
    ASSERT_TRUE(search) << "no search dialog";
    ASSERT_TRUE(clickText(*search, "Browse..."));
    const std::optional<Window> chooser = waitForDialog("Select a folder");
    ASSERT_TRUE(chooser) << "no folder chooser";
    // The chooser takes a typed path in its location line, which "/" opens.
    // On a busy machine the first letters may come before the line is open
    // and go astray; the user then opens it with Ctrl+L and types again.
    const std::string folder = (files / "Found").string() + "/";
    ASSERT_NO_FATAL_FAILURE(enter(*chooser, folder));
    for (int retry = 0; retry < 2 && !desktop->waitUntilGone(*chooser); ++retry) {
        desktop->press('l', wxMOD_CONTROL);
        desktop->press('a', wxMOD_CONTROL);
        ASSERT_NO_FATAL_FAILURE(enter(*chooser, folder));
    }
    ASSERT_TRUE(desktop->waitUntilGone(*chooser));
    EXPECT_TRUE(waitForText(*search, (files / "Found").string()));
    SaveScreenshot(desktop->grabSettled(*search), "e2e_find_browsed");

    ASSERT_TRUE(clickText(*search, "Find..."));
    ASSERT_TRUE(desktop->waitUntilGone(*search));
    for (const std::string& subject : subjects)
        EXPECT_TRUE(waitForText(mainWindow, subjectNameIn(subject))) << subject;
    shot("e2e_find_listed");
}

// The user's sample folder holds, beside the samples, a register of a
// thousand subjects in folders of their own: chosen in the folder tree,
// Folder >> lists them all after the samples, and the list shows its last
// rows and counts them.
TEST_F(LoadPageFolder, AThousandSubjectsInTheChosenFolderAreAllListed)
{
    constexpr std::size_t registerSize = 1000;
    const fs::path demoData = data / "tamzo" / "DemoData";
    fs::create_directories(demoData);
    fs::copy(samples(), demoData / "Eng", fs::copy_options::recursive);
    WriteSubjectRegisterFiles(demoData / "Register", static_cast<int>(registerSize));
    ASSERT_NO_FATAL_FAILURE(startAndWait());
    ASSERT_TRUE(waitForText(mainWindow, rowNumber(sampleCount)));

    ASSERT_TRUE(clickText(mainWindow, "Register"));
    // Selected, the folder's name is written light on the selection's colour.
    const bool selected = WaitFor([&] { return !findText(desktop->grabSettled(mainWindow), "Register"); },
                                  userPatience);
    if (!selected)
        shot("e2e_folder_not_selected");
    ASSERT_TRUE(selected) << "the folder was not selected";
    ASSERT_TRUE(clickText(mainWindow, "Folder >>"));
    // The loading shows its progress for a while; the status line then
    // counts them all, and the list shows the last subject added, selected,
    // under the row before it. Both are read in the band of the list's
    // numbers and the status line, right of Find..., where no other writing
    // (the window's title, the logos) can pass for a number.
    const std::size_t listed = sampleCount + registerSize;
    const auto listBandShows = [&](const std::string& text) {
        const wxImage picture = desktop->grabSettled(mainWindow);
        const std::optional<wxPoint> find = findText(picture, "Find...");
        if (!find)
            return false;
        const wxRect band = wxRect(find->x + 40, 40, 220, find->y + 25 - 40).Intersect(wxRect(picture.GetSize()));
        return findText(picture.GetSubImage(band), text).has_value();
    };
    const bool counted = WaitFor([&] { return listBandShows(std::to_string(listed)); }, 5 * userPatience);
    shot("e2e_folder_register_listed");
    EXPECT_TRUE(counted) << "no count of " << listed;
    EXPECT_TRUE(WaitFor([&] { return listBandShows(rowNumber(listed - 1)); }, userPatience));
}

/*
 * Drives the dialog that gathers a subject's file, name, capture label and image sets, and checks
 * what it shows, asks and leaves on disk. open() puts a dialog over the main window, then the
 * tests act on it through setters, commit() and click(), whose events are handled before the call
 * returns. Message boxes and file choosers end in a modal hook that records each request and
 * replies through answer, so a test scripts the reply first, acts, and then compares the recorded
 * requests with the dialog's state. Tests that need the file dialog itself take the hook out for
 * that stretch and put it back.
 */
#include "foundation/date_time.h"
#include "foundation/modal_hook.h"
#include "shell/capture_request_events.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_container_page.h"
#include "shell/subject_data_dialog.h"
#include "tests/shell_gui/recording_wizard.h"
#include "tests/support/file_dialog_driver.h"
#include "uikit/advanced_button.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/message_dialog.h"
#include "uikit/static_bitmap.h"
#include "uikit/text_ctrl.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The order matters: images() picks a prefix by index modulo ten, so the fifth path it returns is
// the 5R one, which a test below relies on.
const char* const fingers[] = {"1R", "2R", "3R", "4R", "5R", "1L", "2L", "3L", "4L", "5L"};

class SubjectDataDialogTest : public RecordingWizardTest {
protected:
    void SetUp() override
    {
        // The base comes first because it provides the window and folder that the tests use, and
        // the hook is then set for the finished main window.
        RecordingWizardTest::SetUp();
        hookRequests();
    }
    // The dialog goes before the main window, which would take it along.
    void TearDown() override
    {
        m_dialog.reset();
        RecordingWizardTest::TearDown();
    }

    // Must be called again after a test has cleared the hook or opened the main window anew, or
    // later requests would no longer reach this fixture.
    void hookRequests()
    {
        zvkSetModalHook([this](const zvkModalRequest& request) {
            // The request is stored before the reply is worked out, so an answer function already
            // finds it as the last entry of requests.
            requests.push_back(request);
            return answer ? answer(request) : zvkModalAnswer{zvkID_YES, {}};
        });
    }

    // A dialog over the main window, shown without a modal run.
    zvkSubjectDataDialog* open(std::shared_ptr<zvkQZRCaptureStorage> storage = nullptr)
    {
        // The new dialog is built before reset() lets go of the one before, and a pointer from an
        // earlier open() must not be used after this.
        m_dialog.reset(new zvkSubjectDataDialog(window, std::move(storage)));
        m_dialog->SetMainWindow(window);
        m_dialog->Show();
        return m_dialog.get();
    }

    // A subject with two captures labelled Visit and Other.
    std::shared_ptr<zvkQZRCaptureStorage> subject()
    {
        // The slot names in this frame, Capture1 and Capture2, are the keys by which the labels
        // are set below. The captures list no images and are dated one day apart. The labels go
        // onto the loaded storage and are not part of the frame that is written.
        zvkFrame frame("Frame");
        frame.SetString("Name", "Anna");
        frame.SetFrame("Captures>Capture1", captureFrame({}, "20080226T125756"));
        frame.SetFrame("Captures>Capture2", captureFrame({}, "20080227T125756"));
        auto storage = std::make_shared<zvkQZRCaptureStorage>(writeSubjectFile(m_files / "Anna.yeb", frame), -1);
        EXPECT_TRUE(storage->Load());
        storage->SetCaptureLabel("Capture1", "Visit");
        storage->SetCaptureLabel("Capture2", "Other");
        return storage;
    }

    // Images named for the fingers in the folder, each taken a minute
    // later than the one before from 10:00 on.
    std::vector<std::string> images(const fs::path& folder, int count)
    {
        fs::create_directories(folder);
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            // The finger comes first because the dialog judges a file by how its name begins; the
            // index keeps names apart once the fingers repeat. Index 8 gives "4L 8.bmp" and index
            // 11 gives "2R 11.bmp".
            const fs::path path = folder / (std::string(fingers[i % 10]) + " " + std::to_string(i) + ".bmp");
            // The index fills the last two digits, so 5 gives 20090310T100005 and 11 gives
            // 20090310T100011. Index 0 is the earliest, and a count above 60 would no longer make
            // valid times.
            std::string time = "20090310T1000";
            time += i < 10 ? "0" : "";
            time += std::to_string(i);
            writeImage(path, at(time));
            paths.push_back(path.string());
        }
        return paths;
    }

    // Stands for the user leaving the field after a change. SetValue() alone does not send this
    // event, so the rules that apply on leaving, such as restoring an empty name, need this call.
    void commit(zvkTextCtrl* field)
    {
        wxCommandEvent changed(zvkEVT_TEXT_CTRL_CHANGED, field->GetId());
        changed.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(changed);
    }
    // The event goes straight to the dialog's handler and not through the button, so a disabled
    // button does not stop it; whether a button is enabled has to be checked on its own.
    void click(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(m_dialog.get());
        m_dialog->GetEventHandler()->ProcessEvent(event);
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const zvkModalRequest& request : requests)
            result.push_back(request.text);
        return result;
    }

    // While empty, every request is answered with yes and no value; setting it back to nullptr
    // returns to that.
    std::function<zvkModalAnswer(const zvkModalRequest&)> answer;
    // Grows through the whole test, file choosers included, so expected sizes count from the start
    // or from the last clear().
    std::vector<zvkModalRequest> requests;
    // Holds the one dialog a test works on; it has to be reset before the main window is closed or
    // replaced.
    ScopedWindow<zvkSubjectDataDialog> m_dialog;
};

} // namespace

TEST_F(SubjectDataDialogTest, AFreeFileNameFollowsTheSubjectName)
{
    zvkSubjectDataDialog* dialog = open();
    const std::string folder = m_files.path().string() + "/";
    dialog->SetSubjectFilePath(folder + "new.yeb");
    EXPECT_TRUE(dialog->IsFileNameFree());
    EXPECT_TRUE(dialog->GetBrowseButton()->IsEnabled());
    EXPECT_EQ(dialog->GetSubjectFilePath(), folder + "new.yeb");
    // The slash turns into a space, while the colon and the question mark vanish without leaving a
    // doubled or trailing space, hence "A B test.yeb". The folder stays as it was.
    dialog->GetNameField()->SetValue("A/B: test?");
    EXPECT_EQ(dialog->GetSubjectFilePath(), folder + "A B test.yeb");

    // An emptied name comes back when the field is left.
    dialog->SetSubjectName("Anna");
    EXPECT_EQ(dialog->GetSubjectFilePath(), folder + "Anna.yeb");
    dialog->GetNameField()->SetValue("");
    commit(dialog->GetNameField());
    EXPECT_EQ(dialog->GetSubjectName(), "Anna");

    // An existing file fixes the name.
    const std::string existing = writeSubject("Bert");
    // This replaces the first dialog, so only the new pointer is used from here on. The file
    // written above exists on disk, unlike new.yeb, and that is what makes the name fixed.
    zvkSubjectDataDialog* fixed = open();
    fixed->SetSubjectFilePath(existing);
    fixed->GetNameField()->SetValue("Somebody else");
    EXPECT_FALSE(fixed->IsFileNameFree());
    EXPECT_FALSE(fixed->GetBrowseButton()->IsEnabled());
    EXPECT_EQ(fixed->GetSubjectFilePath(), existing);
}

TEST_F(SubjectDataDialogTest, ACaptureNameIsMadeUniqueAmongTheSubjectsLabels)
{
    const auto storage = subject();
    zvkSubjectDataDialog* dialog = open(storage);
    EXPECT_EQ(dialog->GetCaptureName(), storage->NewCaptureLabel());
    // "Visit" is the label of Capture1, so the first free number is added and the name becomes
    // "Visit(1)".
    dialog->SetCaptureName("Visit");
    commit(dialog->GetCaptureNameField());
    EXPECT_EQ(dialog->GetCaptureName(), "Visit(1)");
    // Capture2 gives up "Other" and takes the name just proposed, so the search has to go one
    // further and ends at "Visit(2)".
    storage->SetCaptureLabel("Capture2", "Visit(1)");
    dialog->SetCaptureName("Visit");
    commit(dialog->GetCaptureNameField());
    EXPECT_EQ(dialog->GetCaptureName(), "Visit(2)");

    // An emptied capture name turns into the current time. The clock is read on both sides of the
    // commit because its text may change in between, and either reading is accepted.
    const std::string before = zvkDateTimeToText(zvkNow());
    dialog->SetCaptureName("");
    commit(dialog->GetCaptureNameField());
    const std::string after = zvkDateTimeToText(zvkNow());
    EXPECT_TRUE(dialog->GetCaptureName() == before || dialog->GetCaptureName() == after) << dialog->GetCaptureName();
}

TEST_F(SubjectDataDialogTest, DoneNeedsAFolderAndImagesWithoutFilterBeforeFilteredOnes)
{
    zvkSubjectDataDialog* dialog = open();
    // A bare file name has no folder, so Done must complain and leave the dialog open.
    dialog->SetSubjectFilePath("loose.yeb");
    click(wxID_OK);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "You should specify the path of subject data file.\nEnter it by using button Browse...");
    EXPECT_TRUE(dialog->IsShown());

    // The requests are not cleared for this second dialog, so its message is expected as the
    // second entry.
    dialog = open(subject());
    dialog->SetSubjectFilePath((m_files / "Anna.yeb").string());
    dialog->SetFileSetFiles(zvkSubjectDataDialog::WithFilter, {"/a/1R.bmp", "/a/2R.bmp"});
    click(wxID_OK);
    ASSERT_EQ(texts().size(), 2u);
    // A result of 0 from rfind() with start position 0 means that the text begins with this
    // sentence; what follows it is left open.
    EXPECT_EQ(texts()[1].rfind("QZR-capture containing only QZR-images with filter is not allowed.", 0), 0u);
    EXPECT_TRUE(dialog->IsShown());

    // With the filtered set emptied there are no images at all, and that is accepted: no third
    // message appears and the dialog ends with OK.
    dialog->SetFileSetFiles(zvkSubjectDataDialog::WithFilter, {});
    click(wxID_OK);
    EXPECT_EQ(texts().size(), 2u);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(SubjectDataDialogTest, BrowseGivesTheChosenFolderAndNameWithTheSubjectExtension)
{
    zvkSubjectDataDialog* dialog = open();
    dialog->SetSubjectFilePath(m_files.path().string() + "/new.yeb");
    dialog->GetNameField()->SetValue("Anna: B");
    // The folder x is not created by the test; only the path is formed. The extension .dat is
    // there to be replaced, so the result must be y.yeb.
    const std::string chosen = (m_files / "x" / "y.dat").string();
    answer = [&](const zvkModalRequest& request) {
        return zvkModalAnswer{request.kind == zvkFileDialogKind ? wxID_OK : zvkID_YES, chosen};
    };
    click(zvkIds.SubjectDataBrowse.GetId());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].caption, "Open data file");
    // The text of a file request is the suggested name, which has already lost the colon typed
    // into the name field.
    EXPECT_EQ(requests[0].text, "Anna B");
    EXPECT_EQ(dialog->GetSubjectFilePath(), (m_files / "x" / "y.yeb").string());
}

TEST_F(SubjectDataDialogTest, FileSetFieldsShowTheCommonFolderOrNoData)
{
    zvkSubjectDataDialog* dialog = open(subject());
    // The files lie in /data/a/ and /data/a/b/, so the deepest folder they share is /data/a/. They
    // need not exist, as only their paths are compared.
    dialog->SetFileSetFiles(0, {"/data/a/1R.bmp", "/data/a/b/2R.bmp"});
    EXPECT_EQ(dialog->GetFileSetField(0)->GetValue(), "/data/a/");
    EXPECT_EQ(dialog->GetFileSetField(0)->GetToolTipText(), "/data/a/");
    EXPECT_EQ(dialog->GetFileSetField(1)->GetValue(), "No data");
    // Bare names share no folder, so the field reads "No data" although the set still holds both
    // files.
    dialog->SetFileSetFiles(0, {"1R.bmp", "2R.bmp"});
    EXPECT_EQ(dialog->GetFileSetField(0)->GetValue(), "No data");
    EXPECT_EQ(dialog->GetFileSetFiles(0), (std::vector<std::string>{"1R.bmp", "2R.bmp"}));
}

TEST_F(SubjectDataDialogTest, LoadedImagesMustCoverTenFingersAndGiveTheEarliestDate)
{
    zvkSubjectDataDialog* dialog = open(subject());
    dialog->SetSubjectFilePath((m_files / "Anna.yeb").string());
    EXPECT_FALSE(dialog->GetLoadButton(0)->IsEnabled());
    EXPECT_FALSE(dialog->GetCaptureButton(1)->IsEnabled());

    // Eleven images over nine fingers: no 5R.
    std::vector<std::string> nine = images(m_files / "nine", 12);
    // Twelve images use the prefixes 1R and 2R twice, at indexes 10 and 11, but 5R just once, at
    // index 4. Removing it leaves eleven files, more than ten, so a check of the number alone
    // would let them pass.
    nine.erase(nine.begin() + 4);
    std::string chosen;
    // Takes chosen by reference, so refilling that string below changes the next reply without a
    // new function. Several files travel in it as one path per line.
    answer = [&](const zvkModalRequest& request) {
        return zvkModalAnswer{request.kind == zvkFileDialogKind ? wxID_OK : zvkID_OK, chosen};
    };
    for (const std::string& path : nine)
        chosen += path + "\n";
    // Called directly, so the disabled state of the load button seen above plays no part.
    dialog->OnLoadImages(0);
    // The file chooser is the first request and the complaint the second; the rejected files must
    // leave the set empty.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].caption, "Load static QZR images");
    EXPECT_EQ(requests[1].text,
              "The names of selected files must begin with symbols\n 1R - 5R and 1L - 5L for all 10 fingers.");
    EXPECT_TRUE(dialog->GetFileSetFiles(0).empty());

    const std::vector<std::string> twelve = images(m_files / "twelve", 12);
    chosen.clear();
    // The files are handed over latest first, so the expected date of 10:00:00 can only come from
    // comparing the times, not from taking the first file.
    for (auto it = twelve.rbegin(); it != twelve.rend(); ++it)
        chosen += *it + "\n";
    dialog->OnLoadImages(0);
    // Just the chooser was added to the two earlier requests, which shows that nothing was
    // complained about. Twelve files are fine, since more than one per finger is allowed.
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(dialog->GetFileSetFiles(0).size(), 12u);
    EXPECT_EQ(dialog->GetFileSetField(0)->GetValue().utf8_string(), (m_files / "twelve").string() + "/");
    EXPECT_EQ(dialog->GetCaptureDateField()->GetValue().utf8_string(), zvkDateTimeToText(at("20090310T100000")));
}

TEST_F(SubjectDataDialogTest, CancelAfterACaptureAsksAndRemovesOnlyTheReportedImagesOfItsFolder)
{
    const auto storage = subject();
    zvkSubjectDataDialog* dialog = open(storage);
    dialog->ShowSubjectSection(false);
    dialog->SetSubjectFilePath(storage->GetSubjectFilePath());
    dialog->SetCaptureName("Visit");
    dialog->SetCaptureSlotName("Capture1");
    std::vector<std::string> requested;
    // Notes the subject file the dialog names in its request; Skip() passes the event on, so the
    // main window's own handling still takes place.
    window->Bind(zvkEVT_CAPTURE_IMAGES, [&](wxCommandEvent& event) {
        requested.push_back(event.GetString().utf8_string());
        event.Skip();
    });
    dialog->CaptureImages(0);
    const std::string folder = window->GetCapturePath();
    // The folder is made from the slot, the label and the number of the set, so the name and slot
    // must be given to the dialog before it captures.
    EXPECT_EQ(folder, storage->MakeExportFolder("Capture1", "Visit", 0));
    EXPECT_EQ(window->GetCaptureTitle(), "QZR-images without filter");
    EXPECT_EQ(requested, (std::vector<std::string>{storage->GetSubjectFilePath()}));
    // No capture program is installed here, and the user is told so; the
    // capture below stands in for its work.
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].rfind("Snapmere is not installed on this computer:", 0), 0u) << texts()[0];
    requests.clear();

    // The capture program saved ten images into the folder; it also names
    // a file elsewhere and one of another capture.
    std::vector<std::string> saved = images(folder, 10);
    const std::string outside = images(m_files / "outside", 1).front();
    const std::string otherCapture = images(storage->MakeExportFolder("Capture2", "", 0), 1).front();
    // The two foreign files go in last, at indexes 10 and 11, which lets the loop at the end cover
    // exactly the ten that must disappear.
    saved.push_back(outside);
    saved.push_back(otherCapture);
    // The files have to be in place before the closing event is sent, as the dialog takes them
    // over while handling it. It keeps the whole list, foreign files included.
    window->SetPendingImageFiles(saved);
    wxCommandEvent closed(zvkEVT_CAPTURE_PROGRAM_CLOSED, window->GetId());
    closed.SetEventObject(window);
    window->SendEvent(closed, true);
    EXPECT_EQ(dialog->GetFileSetFiles(0), saved);
    EXPECT_TRUE(requests.empty());

    // Answering no must leave both the dialog and the images as they are.
    answer = [](const zvkModalRequest&) { return zvkModalAnswer{zvkID_NO, {}}; };
    click(zvkIds.WizardCancel.GetId());
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "Do you really want to cancel addition of data?\nCaptured QZR-images will be removed.");
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(fs::exists(saved.front()));

    // Back to the default yes, which removes the ten images in the capture's own folder. The file
    // elsewhere, the one of the other capture and the emptied folder itself stay.
    answer = nullptr;
    click(zvkIds.WizardCancel.GetId());
    EXPECT_FALSE(dialog->IsShown());
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_FALSE(fs::exists(saved[i])) << saved[i];
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(otherCapture));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(SubjectDataDialogTest, ACancelWithoutImagesTakenClosesAtOnce)
{
    zvkSubjectDataDialog* dialog = open(subject());
    click(zvkIds.WizardCancel.GetId());
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(SubjectDataDialogTest, TakesTheMainWindowsLogo)
{
    EXPECT_FALSE(open()->GetLogo()->GetPicture().IsOk());

    // Set between two calls of open(), since the first dialog must show no picture and the second
    // one the logo.
    window->SetLogo(wxBitmap(wxImage(30, 12)));
    const wxImage& logo = open()->GetLogo()->GetPicture();
    ASSERT_TRUE(logo.IsOk());
    EXPECT_EQ(logo.GetSize(), wxSize(30, 12));
}

TEST_F(SubjectDataDialogTest, BothFormsInEachLanguage)
{
    for (const char* language : {"eng", "rus"}) {
        // The dialog belongs to the main window that the next line replaces, so it has to go
        // first.
        m_dialog.reset();
        // The class name is needed because the fixture's own open(), which makes a dialog, hides
        // the base's, which starts the main window with arguments.
        RecordingWizardTest::open({std::string("lang=") + language});
        hookRequests();
        const std::string path = writeSubject("Anna");
        const auto storage = std::make_shared<zvkQZRCaptureStorage>(path, -1);
        ASSERT_TRUE(storage->Load());

        zvkSubjectDataDialog* dialog = open();
        dialog->ShowCaptureSection(false);
        dialog->SetSubjectFilePath(path);
        dialog->SetSubjectName("Anna");
        dialog->SetRemark("Remark");
        SaveShot(dialog, std::string("subject_data_dialog_subject_") + language);

        dialog = open(storage);
        dialog->ShowSubjectSection(false);
        dialog->SetSubjectFilePath(path);
        dialog->SetCaptureDate(at("20080226T125756"));
        // These paths need not exist; they give the field a common folder to show in the picture.
        dialog->SetFileSetFiles(0, {"/data/Anna (QZRImages)/Visit/1R.bmp", "/data/Anna (QZRImages)/Visit/2R.bmp"});
        SaveShot(dialog, std::string("subject_data_dialog_capture_") + language);
        EXPECT_TRUE(requests.empty());
    }
}

TEST_F(SubjectDataDialogTest, LoadingImagesStartsInAndRemembersTheContainerPagesFolder)
{
    zvkSubjectDataDialog* dialog = open(subject());
    dialog->SetSubjectFilePath((m_files / "Anna.yeb").string());
    zvkQZRContainerPage* page = window->GetContainerPage();
    // Another folder than the stored one makes its parent the stored one.
    fs::create_directories(m_files / "start" / "inner");
    page->SetLastPathToLoad((m_files / "start" / "inner").string());
    const std::string start = (m_files / "start").string() + "/";
    ASSERT_EQ(window->GetLastPathToLoad(), start);

    const std::vector<std::string> chosen = images(m_files / "other" / "chosen", 10);
    std::vector<std::string> directories;
    // With the hook in place the request would end there and never reach the file dialog provider
    // set next.
    zvkSetModalHook({});
    zvkFileDialogProvider program = zvkSetFileDialogProvider([&](const zvkFileDialogRequest& request) {
        directories.push_back(request.directory);
        return zvkFileDialogResult{wxID_OK, chosen, (m_files / "other" / "chosen").string() + "/", 0};
    });
    dialog->OnLoadImages(0);
    // The provider refers to local variables of this test, so the former one must be back before
    // they go out of scope.
    zvkSetFileDialogProvider(std::move(program));
    hookRequests();

    EXPECT_EQ(directories, std::vector<std::string>{start});
    EXPECT_EQ(dialog->GetFileSetFiles(0).size(), 10u);
    // The images came from other/chosen, and as with start/inner above, the parent of that folder
    // is what is stored.
    EXPECT_EQ(window->GetLastPathToLoad(), (m_files / "other").string() + "/");
}

// Without a modal hook Browse and the loading of images open the program's
// own file dialog; cancelled, it changes nothing.
TEST_F(SubjectDataDialogTest, BrowseAndLoadingImagesOpenTheProgramsFileDialog)
{
    zvkSubjectDataDialog* dialog = open(subject());
    dialog->SetSubjectFilePath((m_files / "Anna.yeb").string());
    zvkSetModalHook({});
    // The hook must be out for both runs, or no file dialog would be shown.
    const ShownFileDialog browse = RunWithFileDialog([&] { click(zvkIds.SubjectDataBrowse.GetId()); });
    const ShownFileDialog images = RunWithFileDialog([&] { dialog->OnLoadImages(0); });
    hookRequests();
    EXPECT_TRUE(browse.shown);
    EXPECT_EQ(browse.title, "Open data file");
    EXPECT_TRUE(images.shown);
    EXPECT_EQ(images.title, "Load static QZR images");
    EXPECT_EQ(dialog->GetSubjectFilePath(), (m_files / "Anna.yeb").string());
    EXPECT_TRUE(dialog->GetFileSetFiles(0).empty());
}

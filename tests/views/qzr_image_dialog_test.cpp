// The image viewer: what it shows, the spectrum button of debug mode and the
// file it writes, the title that follows the file chosen, the ways out of a
// real modal loop, the modal hook, and screenshots of every page in English
// and Russian.
#include "views/qzr_image_dialog.h"

#include "foundation/language.h"
#include "foundation/modal_hook.h"
#include "imaging/qzr_image.h"
#include "tests/support/fatal_gtk_criticals.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"
#include "uikit/application_services.h"
#include "uikit/choice_ctrl.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/message_boxes.h"
#include "views/qzr_image_analysis_panel.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Registers itself as the program's services while it lives. The destructor sets the pointer back
// to null, not to an earlier value, so two at once would leave none registered as soon as one
// dies. Tests declare it before the dialog, which keeps it registered until the dialog is gone.
class DebugServices : public zvkApplicationServices {
public:
    explicit DebugServices(bool debugMode) : debug(debugMode) { zvkSetApplicationServices(this); }
    ~DebugServices() override { zvkSetApplicationServices(nullptr); }
    void ShowHelp() override { }
    void SetExitCode(int) override { }
    bool IsDebugMode() const override { return debug; }
    bool debug;
};

// Stills as the capture program writes them, with its calibration.
struct Stills {
    std::string write(const std::string& name)
    {
        const std::string path = (folder / name).string();
        WriteStillFile(path, GenerateStill(StandardStill(320, 240)), StandardAttributes());
        return path;
    }
    // Goes through a file rather than memory so that the image knows its path, which the title
    // tests rely on. The load is checked with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    zvkQZRImage load(const std::string& name)
    {
        zvkQZRImage image;
        EXPECT_TRUE(image.LoadFromFile(write(name)));
        return image;
    }

    TempDir folder;
};

// Runs the button's handlers before it returns and needs neither the pointer nor a shown window,
// so it also works on a dialog that was never shown. A handler that opens a modal dialog holds
// this call until that dialog is answered.
void click(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// Binary mode keeps the carriage return of a line ending, so "200\t7\r\n" comes back as "200\t7\r"
// and the tests can check it. A file that cannot be opened gives an empty list.
std::vector<std::string> linesOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// Answers file dialogs with a path and records every modal request.
class FileAnswerHook {
public:
    explicit FileAnswerHook(std::string path) : m_path(std::move(path))
    {
        // The hook holds a pointer to this object, so the object has to stay in place until the
        // destructor removes the hook. A request is recorded before it is answered; one that is no
        // file dialog gets OK with an empty path.
        zvkSetModalHook([this](const zvkModalRequest& request) {
            requests.push_back(request);
            if (request.kind == zvkFileDialogKind)
                return zvkModalAnswer{wxID_OK, m_path};
            return zvkModalAnswer{wxID_OK, {}};
        });
    }
    // Leaves no hook at all, so two of these must not overlap: the first to die would silence the
    // other.
    ~FileAnswerHook() { zvkSetModalHook({}); }

    std::vector<zvkModalRequest> requests;

private:
    std::string m_path;
};

} // namespace

TEST(ImageDialog, ShowsTheImageInTheAnalysisPanelWithOnlyOkOutsideDebugMode)
{
    Stills stills;
    const zvkQZRImage image = stills.load("1R.bmp");
    for (const bool debug : {false, true}) {
        DebugServices services(debug);
        zvkQZRImageDialog dialog(nullptr, "A title", image);
        // The panel tells the image's own path, which becomes the title.
        EXPECT_EQ(dialog.GetTitle().utf8_string(), image.GetFilePath());
        EXPECT_EQ(dialog.GetName(), "dialog");
        EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
        EXPECT_EQ(dialog.GetAnalysisPanel()->GetImage().GetWidth(), 320);
        EXPECT_EQ(dialog.GetAnalysisPanel()->GetNotebook()->GetPageCount(), 6u);
        EXPECT_EQ(dialog.GetOkButton()->GetId(), 5100);
        EXPECT_EQ(dialog.GetOkButton()->GetLabel().utf8_string(), "OK");
        EXPECT_EQ(dialog.GetSaveSpectrumButton()->GetLabel().utf8_string(), "Save spectrum...");
        // The button exists in both modes; only its visibility follows the mode.
        EXPECT_EQ(dialog.GetSaveSpectrumButton()->IsShown(), debug);
        EXPECT_EQ(dialog.GetSize(), wxSize(750, 500));
        EXPECT_EQ(dialog.GetMinSize(), wxSize(750, 500));
    }
}

// An image from memory, such as a video's frame, keeps the caller's title.
TEST(ImageDialog, AnImageWithoutFileKeepsTheTitle)
{
    zvkQZRImage frame;
    zvkQZRImageDialog dialog(nullptr, "glow.avi (Frame #3 from 12)", frame);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "glow.avi (Frame #3 from 12)");
}

TEST(ImageDialog, ChoosingAnotherFileRetitlesTheDialog)
{
    Stills stills;
    const std::string first = stills.write("1R.bmp");
    const std::string second = stills.write("2R.bmp");
    zvkQZRImage image;
    ASSERT_TRUE(image.LoadFromFile(first));
    zvkQZRImageDialog dialog(nullptr, first, image);
    dialog.SetFiles({first, second});
    zvkChoiceCtrl* choice = dialog.GetAnalysisPanel()->GetFileChoice();
    ASSERT_EQ(choice->GetCount(), 2u);
    // Setting the selection from code sends no event in wxWidgets, so the choice event is made by
    // hand, with the new index as its integer, as in a real one.
    choice->SetSelection(1);
    wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
    chosen.SetEventObject(choice);
    chosen.SetInt(1);
    choice->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(dialog.GetAnalysisPanel()->GetImage().GetFilePath(), second);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), second);
}

// With the file choice under the notebook, the pointer read-out beside the
// image still has room for its two lines from the start, above the choice.
TEST(ImageDialog, TheFileChoiceLeavesThePointerReadOutWhole)
{
    Stills stills;
    const std::string first = stills.write("1R.bmp");
    const std::string second = stills.write("2R.bmp");
    zvkQZRImage image;
    ASSERT_TRUE(image.LoadFromFile(first));
    for (const int language : {0, 1}) {
        // Set before the dialog is built, so that its labels are created and laid out in this
        // language.
        ASSERT_TRUE(zvkSetLanguage(language));
        zvkQZRImageDialog dialog(nullptr, first, image);
        dialog.SetFiles({first, second});
        dialog.Show();
        ASSERT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
        Settle();
        zvkQZRImageAnalysisPanel* panel = dialog.GetAnalysisPanel();
        ASSERT_TRUE(panel->GetFileChoice()->IsShownOnScreen());
        const wxRect readOut = panel->GetStatusLabel()->GetScreenRect();
        EXPECT_TRUE(panel->GetStatusLabel()->GetParent()->GetScreenRect().Contains(readOut)) << language;
        // GetBottom is the last row inside the rectangle, so the strict comparison allows touching
        // but no shared row: a read-out from 100 with height 34 ends at 133, and the choice may
        // start at 134.
        EXPECT_LT(readOut.GetBottom(), panel->GetFileChoice()->GetScreenRect().GetTop()) << language;
        EXPECT_GE(readOut.height, 2 * panel->GetStatusLabel()->GetCharHeight()) << language;
        SaveShot(&dialog, std::string("image_dialog_file_choice_") + (language == 0 ? "en" : "ru"));
        dialog.Hide();
    }
    // The language is shared by the whole program, so it goes back to English for the tests that
    // follow.
    zvkSetLanguage(0);
}

// OK is the default button with the focus; OK and Escape end the loop with
// 5100, the close box with 5101. Laying the dialog out misuses no widget.
TEST(ImageDialog, RealModalLoop)
{
    const FatalGtkCriticals noMisuse;
    Stills stills;
    const zvkQZRImage image = stills.load("1R.bmp");
    // Escape goes to the window that has the focus, so that way ignores its dialog argument and
    // depends on the wait for the focus below.
    const std::vector<std::pair<const char*, std::function<void(zvkQZRImageDialog&)>>> ways = {
        {"OK", [](zvkQZRImageDialog& dialog) { click(dialog.GetOkButton()); }},
        {"Escape", [](zvkQZRImageDialog&) { wxUIActionSimulator().Char(WXK_ESCAPE); }},
        {"close box", [](zvkQZRImageDialog& dialog) { dialog.Close(); }},
    };
    // Matched with the ways by index, so both lists must change together.
    const std::vector<int> answers = {wxID_OK, wxID_OK, wxID_CANCEL};
    for (std::size_t i = 0; i < ways.size(); ++i) {
        zvkQZRImageDialog dialog(nullptr, image.GetFilePath(), image);
        bool acted = false;
        // Queued before ShowModal and run by its modal loop, since ShowModal blocks the code after
        // it. The way is copied into the lambda; the rest is held by reference, and those locals
        // outlive the loop.
        dialog.CallAfter([&, way = ways[i].second] {
            EXPECT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
            EXPECT_EQ(dialog.GetDefaultItem(), dialog.GetOkButton());
            EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == dialog.GetOkButton(); }));
            way(dialog);
            // Still reached after a way has ended the dialog, because that only tells the modal
            // loop to stop; ShowModal returns once this lambda has finished.
            acted = true;
        });
        EXPECT_EQ(dialog.ShowModal(), answers[i]) << ways[i].first;
        EXPECT_TRUE(acted) << ways[i].first;
        EXPECT_FALSE(dialog.IsShown()) << ways[i].first;
    }
}

// The corrected histogram goes into the file chosen; a file that cannot be
// written is reported and the dialog goes on.
TEST(ImageDialog, SavesTheSpectrum)
{
    DebugServices services(true);
    Stills stills;
    const zvkQZRImage image = stills.load("1R.bmp");
    const std::string written = (stills.folder / "spectrum.txt").string();
    // No folder named "missing" is made, so opening this path for writing fails.
    const std::string unwritable = (stills.folder / "missing" / "spectrum.txt").string();
    zvkQZRImageDialog dialog(nullptr, image.GetFilePath(), image);
    bool acted = false;
    dialog.CallAfter([&] {
        EXPECT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
        {
            // Set only now that the loop runs: a hook present at ShowModal would answer for the
            // viewer itself, as ModalHookAnswersWithoutShowing shows. The block ends this hook's
            // life before the second one is set.
            FileAnswerHook hook(written);
            click(dialog.GetSaveSpectrumButton());
            ASSERT_EQ(hook.requests.size(), 1u);
            EXPECT_EQ(hook.requests[0].kind, zvkFileDialogKind);
            EXPECT_EQ(hook.requests[0].caption, "Save spectrum to file");
            EXPECT_EQ(hook.requests[0].text, "");
        }
        const std::vector<std::string> lines = linesOf(written);
        // One heading and a line for each of the 256 levels, so level n stands at index n + 1 and
        // level 200 at 201.
        ASSERT_EQ(lines.size(), 257u);
        EXPECT_EQ(lines[0], "Intensity\tCounter\r");
        const zvkQZRImageHistogram& spectrum = dialog.GetAnalysisPanel()->GetImage().GetCorrectedHistogram();
        EXPECT_EQ(lines[201], "200\t" + std::to_string(spectrum.GetCount(200)) + "\r");
        {
            FileAnswerHook hook(unwritable);
            click(dialog.GetSaveSpectrumButton());
            // The file dialog comes first and is answered with the bad path, then the message box
            // reports the failure.
            ASSERT_EQ(hook.requests.size(), 2u);
            EXPECT_EQ(hook.requests[1].kind, zvkMessageBoxKind);
            EXPECT_EQ(hook.requests[1].text, "Error writing to file " + unwritable + ".\n");
        }
        EXPECT_TRUE(dialog.IsModal());
        acted = true;
        click(dialog.GetOkButton());
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_TRUE(acted);
}

// The file dialog's request: a save dialog centred on the viewer that asks
// before overwriting, with one filter for text files; cancelling writes
// nothing.
TEST(ImageDialog, SpectrumFileDialogRequest)
{
    DebugServices services(true);
    Stills stills;
    zvkQZRImageDialog dialog(nullptr, "1R.bmp", stills.load("1R.bmp"));
    std::vector<zvkFileDialogRequest> requests;
    // The setter hands back the provider it replaces, which is kept to be put back. The default
    // result returned here counts as a cancelled dialog.
    zvkFileDialogProvider program = zvkSetFileDialogProvider([&](const zvkFileDialogRequest& request) {
        requests.push_back(request);
        return zvkFileDialogResult{};
    });
    click(dialog.GetSaveSpectrumButton());
    // Put back before the checks, because a failed ASSERT leaves the test and the lambda refers to
    // locals that die with it.
    zvkSetFileDialogProvider(std::move(program));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].parent, &dialog);
    EXPECT_EQ(requests[0].style, 0x2802u);
    ASSERT_EQ(requests[0].filters.size(), 1u);
    EXPECT_EQ(requests[0].filters[0].first, "Text files (*.txt)");
    EXPECT_EQ(requests[0].filters[0].second, "*.txt");
    EXPECT_TRUE(requests[0].path.empty());
    // A default directory iterator marks the end, so this distance is the number of entries in the
    // folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(stills.folder.path()), {}), 1) << "only the still";

    // An empty image has no spectrum to save: no file dialog.
    zvkQZRImageDialog empty(nullptr, "empty", zvkQZRImage());
    ModalRecorder recorder;
    click(empty.GetSaveSpectrumButton());
    EXPECT_TRUE(recorder.requests.empty());
}

// Without a modal hook the program's own file dialog opens; cancelled, it
// writes nothing.
TEST(ImageDialog, SaveSpectrumOpensTheProgramsFileDialog)
{
    DebugServices services(true);
    Stills stills;
    zvkQZRImageDialog dialog(nullptr, "1R.bmp", stills.load("1R.bmp"));
    // The click is handed over as a function because it does not return until the file dialog it
    // opens is closed.
    const ShownFileDialog shown = RunWithFileDialog([&] { click(dialog.GetSaveSpectrumButton()); });
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(shown.title, "Save spectrum to file");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(stills.folder.path()), {}), 1) << "only the still";
}

TEST(ImageDialog, ModalHookAnswersWithoutShowing)
{
    Stills stills;
    const zvkQZRImage image = stills.load("1R.bmp");
    // In place before ShowModal, so the call gets its answer from the hook and needs no queued
    // lambda to end a loop.
    ModalRecorder recorder(wxID_OK);
    zvkQZRImageDialog dialog(nullptr, image.GetFilePath(), image);
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].kind, zvkImageDialogKind);
    EXPECT_EQ(recorder.requests[0].caption, image.GetFilePath());
    EXPECT_FALSE(dialog.IsShown());
}

// Pictures to look at: every page of a calibrated still in both languages,
// the spectrum button of debug mode beside OK.
TEST(ImageDialog, ScreenshotsOfEveryPage)
{
    DebugServices services(true);
    Stills stills;
    // In the order of the notebook's pages and used only to name the pictures: page 1 in Russian
    // becomes "image_dialog_spectrum_ru". The count check below fails if a page is added without a
    // name here.
    const std::vector<const char*> pages = {"image", "spectrum", "parameters", "information", "isoline", "calibration"};
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        const zvkQZRImage image = stills.load("1R.bmp");
        zvkQZRImageDialog dialog(nullptr, image.GetFilePath(), image);
        dialog.Show();
        ASSERT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
        wxNotebook* notebook = dialog.GetAnalysisPanel()->GetNotebook();
        ASSERT_EQ(notebook->GetPageCount(), pages.size());
        for (std::size_t page = 0; page < pages.size(); ++page) {
            notebook->SetSelection(page);
            Settle();
            const std::string name = std::string("image_dialog_") + pages[page] + (language == 0 ? "_en" : "_ru");
            EXPECT_TRUE(SaveShot(&dialog, name).IsOk()) << name;
        }
        dialog.Hide();
    }
    zvkSetLanguage(0);
}

// The frame extraction dialog in a real wx application: its settings from
// one dialog to the next, the ways a modal run ends, an extraction through
// the Extract button, and pictures of it in both languages.
#include "container/gui/avi_extraction_dialog.h"
#include "container/gui/file_list_panel.h"
#include "foundation/language.h"
#include "foundation/reg_file.h"
#include "foundation/translated_string.h"
#include "tests/container_gui/preview_files.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"
#include "uikit/advanced_button.h"
#include "uikit/message_dialog.h"
#include "uikit/numeric_text_ctrl.h"
#include "views/frame_range_panel.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Delivers the button event straight to the button, with no pointer movement or focus needed. The
// handler has finished by the time this returns, so a test can check the result on the next line.
void click(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// SetValue alone changes the mark without sending an event, so the event is sent by hand; without
// it the dialog would not hear of the new mode.
void choose(wxRadioButton* button)
{
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetEventObject(button);
    event.SetInt(1);
    button->ProcessWindowEvent(event);
}

// Lists the three values by the names the dialog keeps them under. Nothing is read or written
// here: the caller follows with Load to see what is stored, or with setters and Save to change it.
zvkRegFile storedSettings()
{
    zvkRegFile settings("HKEY_CURRENT_USER", "AVIExtractionDialog", 0, "Common");
    settings.AddInt("start_frame", 0);
    settings.AddInt("end_frame", 0);
    settings.AddBool("extract_all_frames", true);
    return settings;
}

// Runs the dialog modally; act gets it once it is on screen.
int runWith(zvkAVIExtractionDialog& dialog, const std::function<void()>& act)
{
    bool acted = false;
    // Queued before ShowModal blocks, so the modal event loop is what runs it. act must lead to
    // the end of the run, otherwise ShowModal does not return and the test hangs.
    dialog.CallAfter([&] {
        EXPECT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
        act();
        acted = true;
    });
    const int answer = dialog.ShowModal();
    // Catches a run that ended before act had its turn, which could otherwise pass with a
    // plausible answer.
    EXPECT_TRUE(acted);
    return answer;
}

} // namespace

TEST(AVIExtractionDialog, ModeAndRangeComeBackInTheNextDialog)
{
    // The second case shows that the range is kept even while all frames are chosen and the range
    // fields are disabled. The third goes back down to 0..0, so values left from the case before
    // would be noticed.
    const struct {
        bool allFrames;
        std::uint32_t first;
        std::uint32_t last;
    } cases[] = {{false, 3, 7}, {true, 0, 11}, {false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allFrames << " " << c.first << ".." << c.last);
        {
            zvkAVIExtractionDialog dialog(nullptr);
            choose(c.allFrames ? dialog.GetAllFramesButton() : dialog.GetSelectedFramesButton());
            EXPECT_EQ(dialog.GetRangePanel()->GetFromField()->IsEnabled(), !c.allFrames);
            // The end goes in before the start, so a start of 3 is set when the range already
            // reaches to 7.
            dialog.GetRangePanel()->SetToFrame(c.last);
            dialog.GetRangePanel()->SetFromFrame(c.first);
        }
        // Read only after the block above has destroyed the dialog. No modal run and no button is
        // needed for the settings to be stored.
        zvkRegFile stored = storedSettings();
        stored.Load();
        EXPECT_EQ(stored.GetBool("extract_all_frames"), c.allFrames);
        EXPECT_EQ(stored.GetInt("start_frame"), static_cast<int>(c.first));
        EXPECT_EQ(stored.GetInt("end_frame"), static_cast<int>(c.last));

        zvkAVIExtractionDialog again(nullptr);
        EXPECT_EQ(again.GetAllFramesButton()->GetValue(), c.allFrames);
        EXPECT_EQ(again.GetSelectedFramesButton()->GetValue(), !c.allFrames);
        EXPECT_EQ(again.GetRangePanel()->GetFromField()->IsEnabled(), !c.allFrames);
        EXPECT_EQ(again.GetRangePanel()->GetFromFrame(), c.first);
        EXPECT_EQ(again.GetRangePanel()->GetToFrame(), c.last);
    }
}

TEST(AVIExtractionDialog, AStoredEndBeforeTheStartMovesTheStart)
{
    zvkRegFile stored = storedSettings();
    stored.SetInt("start_frame", 9);
    stored.SetInt("end_frame", 4);
    stored.SetBool("extract_all_frames", false);
    stored.Save();
    // The settings must be saved before this constructor runs, since it reads them. Of the stored
    // 9..4 the end wins: the start drops to 4 and the range becomes 4..4, counted from 0.
    zvkAVIExtractionDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetRangePanel()->GetFromFrame(), 4u);
    EXPECT_EQ(dialog.GetRangePanel()->GetToFrame(), 4u);
}

TEST(AVIExtractionDialog, ModalRunsEndWithCancelUnlessFramesWereExtracted)
{
    TempDir dir;
    const std::string video = (dir / "clip.avi").string();
    writeGreyVideo(video, 3);
    // Only the last case is to end with wxID_OK. Extract with an empty list ends the run too, but
    // as a cancel, since no frame was written.
    const struct {
        const char* what;
        bool withVideo;
        std::function<void(zvkAVIExtractionDialog&)> act;
        int expected;
    } cases[] = {
        {"Escape", true, [](zvkAVIExtractionDialog&) { wxUIActionSimulator().Char(WXK_ESCAPE); }, wxID_CANCEL},
        {"close box", true, [](zvkAVIExtractionDialog& dialog) { dialog.Close(); }, wxID_CANCEL},
        {"Cancel", true, [](zvkAVIExtractionDialog& dialog) { click(dialog.GetCancelButton()); }, wxID_CANCEL},
        {"Extract, empty list", false, [](zvkAVIExtractionDialog& dialog) { click(dialog.GetExtractButton()); },
         wxID_CANCEL},
        {"Extract", true, [](zvkAVIExtractionDialog& dialog) { click(dialog.GetExtractButton()); }, wxID_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the check for the frame file below speaks of this run
        // alone.
        fs::remove_all(dir / "clip (frames)");
        zvkAVIExtractionDialog dialog(nullptr);
        // The mode outlives a dialog through the stored settings, so an earlier test could have
        // left a partial range switched on.
        choose(dialog.GetAllFramesButton());
        if (c.withVideo) {
            EXPECT_TRUE(dialog.AddFile(video));
        }
        EXPECT_EQ(runWith(dialog,
                          [&] {
                              EXPECT_EQ(dialog.GetDefaultItem(), dialog.GetExtractButton());
                              c.act(dialog);
                          }),
                  c.expected);
        // File names count frames from 1, so frame0003.bmp is the last frame of this video of 3.
        // It must exist after Extract and be absent after every way of cancelling.
        EXPECT_EQ(fs::exists(dir / "clip (frames)/frame0003.bmp"), c.expected == wxID_OK);
    }
}

TEST(AVIExtractionDialog, AbortLeavesTheDialogOpenWithItsList)
{
    TempDir dir;
    const std::string video = (dir / "clip.avi").string();
    writeGreyVideo(video, 3);
    zvkAVIExtractionDialog dialog(nullptr);
    choose(dialog.GetSelectedFramesButton());
    // Frames 3 and 4 of a video of 3: the second is missing.
    dialog.GetRangePanel()->SetToFrame(3);
    // The range counts from 0 and the file names from 1: 2..3 here means frame0003.bmp and
    // frame0004.bmp.
    dialog.GetRangePanel()->SetFromFrame(2);
    EXPECT_TRUE(dialog.AddFile(video));
    // A path already listed is refused, so the video is extracted once and the list checked below
    // has one entry.
    EXPECT_FALSE(dialog.AddFile(video));
    std::vector<zvkModalRequest> questions;
    const int answer = runWith(dialog, [&] {
        // Set only once the dialog is on screen, because ShowModal itself asks the hook and would
        // be answered with Abort instead of running. Each request gets Abort, but only message
        // boxes are kept for the checks.
        zvkSetModalHook([&](const zvkModalRequest& request) {
            if (request.kind == zvkMessageBoxKind)
                questions.push_back(request);
            return zvkModalAnswer{zvkID_ABORT, {}};
        });
        click(dialog.GetExtractButton());
        // The click returns after the extraction has stopped, so the hook can go here. It holds a
        // reference to the local questions and must not outlive them.
        zvkSetModalHook({});
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(dialog.GetFileList()->GetFiles(), std::vector<std::string>{video});
        // Abort ended the extraction but not the modal run, so the test has to close the dialog
        // itself.
        click(dialog.GetCancelButton());
    });
    EXPECT_EQ(answer, wxID_CANCEL);
    ASSERT_EQ(questions.size(), 1u);
    const std::string missing = (dir / "clip (frames)/frame0004.bmp").string();
    // The message is three parts with blank lines between them: the file's path, the cause and the
    // general error. A frame that the video lacks has no cause of its own and gets the unknown
    // one.
    EXPECT_EQ(questions[0].text, missing + "\n\nUnknown error\n\nError saving frame from dynamic QZR-image to file.");
    // The frame saved before the abort stays on disk.
    EXPECT_TRUE(fs::exists(dir / "clip (frames)/frame0003.bmp"));
}

TEST(AVIExtractionDialog, KeysOtherThanEscapeGoToTheList)
{
    zvkAVIExtractionDialog dialog(nullptr);
    dialog.AddFile("/videos/a.avi");
    dialog.AddFile("/videos/b.avi");
    wxListCtrl* list = dialog.GetFileList()->GetList();
    // Delete acts on the selection, so the first entry is selected and b.avi must be the one left.
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_DELETE;
    // The key is addressed to the dialog, not to the list, to show that the dialog hands it on.
    key.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(key);
    EXPECT_EQ(dialog.GetFileList()->GetFiles(), std::vector<std::string>{"/videos/b.avi"});
}

TEST(AVIExtractionDialog, ModalHookAnswersWithTheListedVideos)
{
    // Must exist before ShowModal, which then returns the recorder's answer without anyone closing
    // the dialog.
    ModalRecorder recorder(wxID_CANCEL);
    zvkAVIExtractionDialog dialog(nullptr);
    dialog.AddFile("/videos/a.avi");
    dialog.AddFile("/videos/b.avi");
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].kind, zvkAVIExtractionDialogKind);
    EXPECT_EQ(recorder.requests[0].caption, "Extract frames to disk");
    EXPECT_EQ(recorder.requests[0].text, "/videos/a.avi\n/videos/b.avi");
}

TEST(AVIExtractionDialog, TextsInEnglishAndRussian)
{
    // Each text with its arguments filled in.
    const auto textOf = [](const char* key) {
        // The text is looked up in the language set at the time of the call, so the same key can
        // be asked for in both.
        zvkTranslatedString text("tr_AVIExtractionDialog", key);
        if (std::string(key) == "ErrorCreatingFolderForExtractedFrames")
            text.SetArg("Folder", "/v (frames)");
        if (std::string(key) == "ErrorExtractionFrames")
            text.SetArg("FileName", "/v (frames)/frame0001.bmp").SetArg("Cause", "cause");
        return text.GetText();
    };
    const std::vector<std::pair<const char*, const char*>> english = {
        {"Title", "Extract frames to disk"},
        {"AVIFiles", "Dynamic QZR images (*.avi)"},
        {"LblExtractAllFrames", "Extract all frames"},
        {"LblExtractSelectively", "Extract selectively"},
        {"BtnOk", "Extract"},
        {"BtnCancel", "Cancel"},
        {"ExtractionInProgress", "AVI-files extraction is in progress..."},
        {"ErrorCreatingFolderForExtractedFrames", "/v (frames)\n\nError creating folder for extracted frames"},
        {"ErrorExtractionFrames",
         "/v (frames)/frame0001.bmp\n\ncause\n\nError saving frame from dynamic QZR-image to file."},
        {"FileExistsAndHasReadOnlyAccess",
         "This file already exists and only access for reading is possible for "
         "it.\nProbably the file is on CD/DVD or the disk is write-protected."},
        {"NotEnoughFreeSpaceOnDisk", "Not enough free space on disk"},
        {"UnknownSavingFrameError", "Unknown error"},
    };
    ASSERT_TRUE(zvkSetLanguage(0));
    // Each key is read in English, then in Russian, where it must be neither empty nor the English
    // text. English is set again at the end of the round because the next comparison expects it.
    for (const auto& [key, text] : english) {
        EXPECT_EQ(textOf(key), text);
        ASSERT_TRUE(zvkSetLanguage(1));
        const std::string russian = textOf(key);
        EXPECT_FALSE(russian.empty()) << key;
        EXPECT_NE(russian, text) << key;
        zvkSetLanguage(0);
    }
}

// Pictures to look at, in both languages, with two videos listed and the
// range on.
TEST(AVIExtractionDialog, Screenshots)
{
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        zvkAVIExtractionDialog dialog(nullptr);
        dialog.AddFile("/home/user/DemoData/Eng/Subject 1/capture 1 (video)/finger 2.avi");
        dialog.AddFile("/home/user/DemoData/Eng/Subject 1/capture 1 (video)/finger 7.avi");
        choose(dialog.GetSelectedFramesButton());
        dialog.Show();
        ASSERT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
        Settle();
        EXPECT_TRUE(SaveShot(&dialog, language == 0 ? "avi_extraction_dialog_en" : "avi_extraction_dialog_ru").IsOk());
        dialog.Hide();
    }
    // The language is shared by the whole program, so later tests get English back.
    zvkSetLanguage(0);
}

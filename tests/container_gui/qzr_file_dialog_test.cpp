// The preview of the program's file dialog in a real modal run: each test
// selects files in the open window as the user would (the selection, then
// its event) and looks at what the preview shows.
#include "container/gui/avi_extraction_dialog.h"
#include "container/gui/file_dialog_window.h"
#include "container/gui/preview_picture.h"
#include "container/gui/qzr_file_dialog.h"
#include "container/gui/video_player.h"
#include "foundation/modal_hook.h"
#include "tests/container_gui/preview_files.h"
#include "tests/media/avi_test_support.h"
#include "tests/support/gui_test.h"
#include "tests/support/temp_dir.h"
#include "uikit/quantity_text.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filectrl.h>
#include <wx/generic/filectrlg.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the dialog; step gets its window once shown.
void runWith(QZRFileDialog& dialog, const std::function<void(zvkFileDialogWindow&)>& step)
{
    // ShowModal below does not return until the dialog closes, so the work is queued first and
    // runs from the modal loop's own event handling. The callback takes the dialog by reference,
    // which holds because this function is still waiting in ShowModal when it runs, and takes its
    // own copy of step.
    wxTheApp->CallAfter([&dialog, step] {
        auto* window = dynamic_cast<zvkFileDialogWindow*>(dialog.GetOpenWindow());
        ASSERT_NE(window, nullptr);
        WaitFor([window] { return window->IsShownOnScreen(); });
        step(*window);
        // A step may have closed the dialog itself, and EndModal is only valid on a window that is
        // still modal. Otherwise this call is what lets ShowModal return and the test reach its
        // expectations.
        if (window->IsModal())
            window->EndModal(wxID_CANCEL);
    });
    dialog.ShowModal();
}

// Makes the named file the sole selection and reports it as a user's choice would be. The name
// must match the list's text exactly, case included; with no match the selection is cleared and
// the event is still sent.
void select(zvkFileDialogWindow& window, const std::string& name)
{
    wxFileListCtrl* list = window.GetFileCtrl()->GetFileList();
    for (long item = 0; item < list->GetItemCount(); ++item) {
        const bool chosen = list->GetItemText(item).utf8_string() == name;
        // The mask names both state bits, so a row that was not chosen gets them cleared rather
        // than left alone. Without that, a file from an earlier select call would stay selected
        // beside the new one.
        list->SetItemState(item, chosen ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : 0,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    // The event is built by hand and handled before ProcessWindowEvent returns, so callers can
    // look at the preview straight after select without waiting.
    wxFileCtrlEvent event(wxEVT_FILECTRL_SELECTIONCHANGED, window.GetFileCtrl(), window.GetFileCtrl()->GetId());
    window.GetFileCtrl()->ProcessWindowEvent(event);
}

// Reads the property list as it stands now, from top to bottom: column 0 is the property's name,
// column 1 its value. An empty result means that the preview lists nothing.
std::vector<std::pair<std::string, std::string>> rows(const QZRFileDialog& dialog)
{
    std::vector<std::pair<std::string, std::string>> listed;
    wxListCtrl* list = dialog.GetInformationList();
    for (long row = 0; row < list->GetItemCount(); ++row)
        listed.emplace_back(list->GetItemText(row, 0).utf8_string(), list->GetItemText(row, 1).utf8_string());
    return listed;
}

// Sends the button event straight to the control's handlers. This also reaches a disabled button,
// which a real mouse click would not, so a test can show that the handler itself refuses to act.
void click(QZRFileDialog& dialog, wxWindow* control)
{
    wxCommandEvent event(wxEVT_BUTTON, control->GetId());
    event.SetEventObject(control);
    control->ProcessWindowEvent(event);
    (void)dialog;
}

void moveSlider(QZRFileDialog& dialog, int value)
{
    wxSlider* slider = dialog.GetFrameSlider();
    // SetValue moves the thumb but sends no event, so the slider event follows with the same value
    // as its integer. Handlers then see one number whether they ask the slider or the event.
    slider->SetValue(value);
    wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
    event.SetEventObject(slider);
    event.SetInt(value);
    slider->ProcessWindowEvent(event);
}

// Compares the red, green and blue bytes only; an alpha channel or mask plays no part. Both
// bitmaps must be valid, since they are converted to images.
bool sameBitmap(const wxBitmap& a, const wxBitmap& b)
{
    const wxImage left = a.ConvertToImage();
    const wxImage right = b.ConvertToImage();
    // The sizes are compared first so that the byte comparison cannot run past the end of the
    // right image. Three bytes make a pixel, so a 16 by 16 icon compares 768 bytes.
    return left.GetSize() == right.GetSize() &&
        std::equal(left.GetData(), left.GetData() + left.GetWidth() * left.GetHeight() * 3, right.GetData());
}

class FilePreview : public testing::Test {
protected:
    // Prepares two files that the preview accepts, still.bmp and clip.avi, and two that it must
    // leave empty, plain.bmp and broken.avi. They are written before the directory is set, so they
    // are there when the dialog lists it.
    void SetUp() override
    {
        writeStill(folder / "still.bmp");
        writePlainBmp(folder / "plain.bmp");
        writeGreyVideo(folder / "clip.avi", 25);
        // Four bytes give the file the opening tag of an AVI container and nothing behind it, so
        // the extension matches but there is no video to read.
        writeFileBytes(folder / "broken.avi", "RIFF");
        // Both patterns share one filter because select can only find files that the list shows.
        dialog.AddFilter("QZR files", "*.bmp;*.avi");
        dialog.SetDirectory(folder.path().string());
    }

    // Members are destroyed in reverse order, so the dialog goes before the folder whose files it
    // may still hold open.
    TempDir folder;
    QZRFileDialog dialog{nullptr, "Add files", 0xA59};
};

} // namespace

// Probes across the picture: each pixel lies within the grey values near its
// place in the still stretched to the client size (a couple of pixels either
// way, since the stretch may round the other way). A picture shown at its own
// size would show the still's top-left part instead.
int probesOff(const wxImage& shot, wxPoint clientOrigin, wxSize client, const StillPicture& still)
{
    // Counts the probes that miss, out of a 7 by 7 grid inside the picture; the outer edges are
    // not probed.
    int off = 0;
    for (int j = 1; j < 8; ++j) {
        for (int i = 1; i < 8; ++i) {
            const int x = client.x * i / 8;
            const int y = client.y * j / 8;
            // Maps the probe back from the client area to the still. With a still 640 wide and a
            // client 320 wide, i = 4 gives x = 160 and sx = 320.
            const int sx = x * still.width / client.x;
            const int sy = y * still.height / client.y;
            // The limits start the wrong way round, so the first sample sets both of them.
            int low = 255;
            int high = 0;
            for (int dy = -6; dy <= 6; ++dy)
                for (int dx = -6; dx <= 6; ++dx) {
                    // Near an edge the 13 by 13 neighbourhood would reach outside the still, so
                    // the coordinates are held to its last valid row and column.
                    const int v = still.At(std::clamp(sx + dx, 0, still.width - 1),
                                           std::clamp(sy + dy, 0, still.height - 1));
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
            // The shot covers the whole control, border included, hence the offset. The picture is
            // grey, so the red channel alone gives its level.
            const int shown = shot.GetRed(clientOrigin.x + x, clientOrigin.y + y);
            if (shown < low - 2 || shown > high + 2) {
                ++off;
                // ADD_FAILURE does not stop the function, so one run reports all the probes that
                // miss, with their places and values.
                ADD_FAILURE() << "(" << x << ", " << y << ") shows " << shown << ", not " << low << " to " << high;
            }
        }
    }
    return off;
}

TEST_F(FilePreview, StillFillsThePictureAndListsItsSize)
{
    // The step only collects results; they are judged after the dialog has closed. The starting
    // values are failing ones, so a step that never ran cannot pass.
    bool bitmapFills = false;
    bool blankShown = true;
    int off = -1;
    std::vector<std::pair<std::string, std::string>> listed;
    runWith(dialog, [&](zvkFileDialogWindow& window) {
        select(window, "still.bmp");
        zvkPreviewPicture* picture = dialog.GetPicture();
        const wxSize client = picture->GetClientSize();
        bitmapFills = picture->GetBitmap().IsOk() && picture->GetBitmap().GetSize() == client;
        blankShown = dialog.GetBlankPanel()->IsShown();
        listed = rows(dialog);
        const wxImage shot = SaveShot(picture, "file_dialog_picture");
        // The difference between outer and client size is the border of both sides together, so
        // half of it is where the client area begins in the shot.
        const wxSize border = picture->GetSize() - client;
        // Without a usable shot, off stays at -1 and the expectation of 0 fails.
        if (shot.IsOk())
            off = probesOff(shot, wxPoint(border.x / 2, border.y / 2), client, previewStill());
        SaveShot(&window, "file_dialog_with_image");
    });
    EXPECT_TRUE(bitmapFills);
    EXPECT_FALSE(blankShown);
    EXPECT_EQ(off, 0);
    ASSERT_EQ(listed.size(), 5u);
    // The preview shows the extension in capitals, although the file on disk is still.bmp.
    EXPECT_EQ(listed[0], std::make_pair(std::string("File name"), std::string("still.BMP")));
    EXPECT_EQ(listed[1],
              std::make_pair(std::string("File size"),
                             zvkFormatByteSize(std::filesystem::file_size(folder / "still.bmp"), zvkKilobytes)));
    EXPECT_EQ(listed[2], std::make_pair(std::string("File type"), std::string("QZR-image")));
    EXPECT_EQ(listed[3], std::make_pair(std::string("Image width"), std::string("640")));
    EXPECT_EQ(listed[4], std::make_pair(std::string("Image height"), std::string("480")));
}

TEST_F(FilePreview, PlainBmpAndBrokenVideoLeaveItEmpty)
{
    // One entry per file, in the order they are selected. Both go through the same open dialog, so
    // the second also follows a selection that gave no preview.
    std::vector<std::vector<std::pair<std::string, std::string>>> listed;
    std::vector<bool> blank;
    std::vector<bool> playerShown;
    runWith(dialog, [&](zvkFileDialogWindow& window) {
        for (const char* name : {"plain.bmp", "broken.avi"}) {
            select(window, name);
            listed.push_back(rows(dialog));
            blank.push_back(dialog.GetBlankPanel()->IsShown() && !dialog.GetPicture()->GetBitmap().IsOk());
            playerShown.push_back(dialog.GetVideoPlayer()->IsShown() || dialog.IsPlaying());
        }
    });
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_TRUE(listed[i].empty()) << i;
        EXPECT_TRUE(blank[i]) << i;
        EXPECT_FALSE(playerShown[i]) << i;
    }
}

TEST_F(FilePreview, SameSelectionAgainReadsNothing)
{
    std::size_t rowsAgain = 0;
    bool stillShown = false;
    runWith(dialog, [&](zvkFileDialogWindow& window) {
        select(window, "still.bmp");
        // Gone from the disk: only reading it again would notice.
        std::filesystem::remove(folder / "still.bmp");
        // The event is sent again although the selection has not changed, so it is the dialog that
        // has to recognise the path it already shows.
        select(window, "still.bmp");
        rowsAgain = rows(dialog).size();
        stillShown = dialog.GetPicture()->GetBitmap().IsOk();
    });
    EXPECT_EQ(rowsAgain, 5u);
    EXPECT_TRUE(stillShown);
}

TEST_F(FilePreview, VideoPlaysToTheEndWithItsPropertiesListed)
{
    std::vector<std::pair<std::string, std::string>> listed;
    bool playingAtStart = false;
    bool framesOffWhilePlaying = false;
    bool stopIconWhilePlaying = false;
    bool extractShown = false;
    bool ended = false;
    bool startIconAtEnd = false;
    bool framesOnAtEnd = false;
    runWith(dialog, [&](zvkFileDialogWindow& window) {
        select(window, "clip.avi");
        listed = rows(dialog);
        playingAtStart = dialog.IsPlaying() && dialog.GetVideoPlayer()->GetMode() == zvkVIDEO_MODE_PLAYING;
        framesOffWhilePlaying = !dialog.GetNextFrameButton()->IsEnabled() &&
            !dialog.GetPreviousFrameButton()->IsEnabled();
        stopIconWhilePlaying = sameBitmap(dialog.GetPlayStopButton()->GetBitmapLabel(), dialog.GetStopIcon());
        extractShown = dialog.GetExtractButton()->IsShown() && dialog.GetFrameSlider()->IsShown();
        // Lets playback run to at least position 8, so the saved picture shows the video under way
        // and not its first frame.
        WaitFor([&] { return dialog.GetVideoPlayer()->GetPosition() >= 8; });
        SaveShot(&window, "file_dialog_with_video_playing");
        // The clip runs for 1000 ms, so 5000 ms leaves ample room on a slow machine. WaitFor's
        // result tells whether playback ended by itself within that time.
        ended = WaitFor([&] { return !dialog.IsPlaying(); }, 5000);
        startIconAtEnd = sameBitmap(dialog.GetPlayStopButton()->GetBitmapLabel(), dialog.GetStartIcon());
        framesOnAtEnd = dialog.GetNextFrameButton()->IsEnabled() && dialog.GetPreviousFrameButton()->IsEnabled();
    });
    // A fatal check, because listed[8] is read further down.
    ASSERT_EQ(listed.size(), 9u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"File name", "clip.AVI"},
        {"File size", zvkFormatByteSize(std::filesystem::file_size(folder / "clip.avi"), zvkKilobytes)},
        {"File type", "QZR-video"},
        {"Frame width", "32"},
        {"Frame height", "24"},
        {"Frames number", "25"},
        {"Video time length", zvkFormatDuration(1000, false, true)},
        {"Frame rate", "25 frame/sec"},
        {"Interval between frames", zvkFormatDuration(40, false, true)},
    };
    EXPECT_EQ(listed, expected);
    // The expected list is built with the same formatter as the preview, so this literal pins the
    // actual text: 1000 ms over 25 frames is 40 ms.
    EXPECT_EQ(listed[8].second, "40 ms");
    EXPECT_TRUE(playingAtStart);
    EXPECT_TRUE(framesOffWhilePlaying);
    EXPECT_TRUE(stopIconWhilePlaying);
    EXPECT_TRUE(extractShown);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(startIconAtEnd);
    EXPECT_TRUE(framesOnAtEnd);
}

TEST_F(FilePreview, ThePlayingVideoStaysOpenUntilItStops)
{
    // So that each frame of a compressed video costs one more packet, not
    // a decoder opened anew.
    const std::string clip = (folder / "clip.avi").string();
    // Open counts taken while playing, after stopping, after starting again, and after choosing
    // another file: 1, 0, 1, 0.
    std::vector<int> opened;
    runWith(dialog, [&](zvkFileDialogWindow& window) {
        select(window, "clip.avi");
        ASSERT_TRUE(dialog.IsPlaying());
        opened.push_back(openCount(clip));
        click(dialog, dialog.GetPlayStopButton());
        opened.push_back(openCount(clip));
        click(dialog, dialog.GetPlayStopButton());
        opened.push_back(openCount(clip));
        select(window, "still.bmp");
        opened.push_back(openCount(clip));
    });
    EXPECT_EQ(opened, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(FilePreview, FrameStepsStayWithinTheVideoAndWaitWhilePlaying)
{
    std::vector<int> positions;
    std::string frameBox;
    runWith(dialog, [&](zvkFileDialogWindow& window) {
        select(window, "clip.avi");
        zvkVideoPlayer* player = dialog.GetVideoPlayer();
        // Playing: the slider and the frame buttons do not seek.
        moveSlider(dialog, 10);
        click(dialog, dialog.GetNextFrameButton());
        // Nothing waits between the selection and this reading, so playback has had no time to
        // advance and 0 shows that neither the slider nor the button moved it.
        positions.push_back(player->GetPosition());
        click(dialog, dialog.GetPlayStopButton());
        moveSlider(dialog, 25);
        // The slider is at its far end, so a step forward must stay at 24, the last of 25
        // positions counted from 0. The frame box counts from 1 and shows 25.
        click(dialog, dialog.GetNextFrameButton());
        positions.push_back(player->GetPosition());
        frameBox = dialog.GetFrameBox()->GetValue().utf8_string();
        moveSlider(dialog, 1);
        // A step back here ends at position 0, the lowest there is, and the step forward after it
        // gives 1.
        click(dialog, dialog.GetPreviousFrameButton());
        positions.push_back(player->GetPosition());
        click(dialog, dialog.GetNextFrameButton());
        positions.push_back(player->GetPosition());
    });
    EXPECT_EQ(positions, (std::vector<int>{0, 24, 0, 1}));
    EXPECT_EQ(frameBox, "25");
}

TEST_F(FilePreview, AnotherFileStopsTheVideo)
{
    bool playing = true;
    std::size_t listed = 0;
    runWith(dialog, [&](zvkFileDialogWindow& window) {
        select(window, "clip.avi");
        select(window, "still.bmp");
        // Either a running playback or a player still in view counts as failure. The five rows
        // expected below are those of a still, in place of the video's nine.
        playing = dialog.IsPlaying() || dialog.GetVideoPlayer()->IsShown();
        listed = rows(dialog).size();
    });
    EXPECT_FALSE(playing);
    EXPECT_EQ(listed, 5u);
}

TEST_F(FilePreview, PreviewOffReadsNothing)
{
    // Both starting values differ from the expected results, so they pass only if the step has
    // really read the dialog.
    std::string previewed = "unset";
    std::size_t listed = 1;
    runWith(dialog, [&](zvkFileDialogWindow& window) {
        wxCheckBox* check = nullptr;
        for (wxWindow* child : window.GetPage()->GetChildren())
            if (auto* box = dynamic_cast<wxCheckBox*>(child))
                check = box;
        ASSERT_NE(check, nullptr);
        // SetValue sends no check box event, so ApplyPreviewCheck is called to put the new state
        // into effect, and this must come before the selection.
        check->SetValue(false);
        window.ApplyPreviewCheck();
        select(window, "still.bmp");
        previewed = dialog.GetPreviewedPath();
        listed = rows(dialog).size();
    });
    EXPECT_EQ(previewed, "");
    EXPECT_EQ(listed, 0u);
}

// Extract frames opens the extraction dialog on the selected video over the
// file dialog, which is disabled while it runs and enabled again after.
TEST_F(FilePreview, ExtractFramesOpensTheExtractionDialogOnTheVideo)
{
    std::vector<zvkModalRequest> requests;
    bool disabledMeanwhile = false;
    bool enabledAfter = false;
    runWith(dialog, [&](zvkFileDialogWindow& window) {
        select(window, "clip.avi");
        // The hook answers the request in place of a real dialog, which would otherwise block
        // inside the click. It is also the one moment at which the file dialog can be seen
        // disabled.
        zvkSetModalHook([&](const zvkModalRequest& request) {
            requests.push_back(request);
            disabledMeanwhile = !window.IsEnabled();
            return zvkModalAnswer{wxID_CANCEL, {}};
        });
        click(dialog, dialog.GetExtractButton());
        // The hook holds references to this test's locals, so it is removed before they go out of
        // scope and before another modal dialog could reach it.
        zvkSetModalHook({});
        enabledAfter = window.IsEnabled();
    });
    // Exactly one request is expected, and the check is fatal because the next lines index the
    // first.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, zvkAVIExtractionDialogKind);
    EXPECT_EQ(requests[0].text, (folder / "clip.avi").string());
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(enabledAfter);
}

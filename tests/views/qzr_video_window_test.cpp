/*
 * Drives a video window in a real, shown frame and checks loading, stepping, seeking, playback,
 * disabling and the viewers it opens. VideoFixture builds the frame, panel and window; its helpers
 * send the events that controls would send, and the panel's handlers store what comes out as
 * Notice values. Sent events are handled before a helper returns, so state can be checked on the
 * next line, while playback needs WaitFor. Frame indexes count from 0, the label and slider from
 * 1. The small glow video's spot moves one pixel right per frame, from x 8 to x 19, so brightness
 * tells which frame is shown.
 */
#include "views/qzr_video_window.h"

#include "foundation/language.h"
#include "imaging/gui/qzr_noise_filter_panel.h"
#include "imaging/gui/qzr_view_scheme_panel.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/views/video_test_files.h"
#include "tools/encoded_videos/encoded_avi.h"
#include "uikit/choice_ctrl.h"
#include "uikit/menu.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/owner_drawn_button.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"
#include "views/qzr_image_analysis_panel.h"
#include "views/qzr_image_dialog.h"
#include "views/qzr_video_dialog.h"
#include "views/qzr_video_window_controller.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/slider.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// One video notification as it reached the parent. The object is compared by address and not
// followed, so a match means that this very window sent the event.
struct Notice {
    wxEventType type;
    int id;
    wxObject* object;
    bool operator==(const Notice&) const = default;
};

// Records its popup menus instead of running them.
class RecordingVideoWindow : public zvkQZRVideoWindow {
public:
    using zvkQZRVideoWindow::zvkQZRVideoWindow;

    // One entry per popup, oldest first, so back() is the latest menu. Calling back() needs at
    // least one popup to have been recorded.
    std::vector<std::vector<std::string>> popups;

protected:
    // Running a real menu would block until somebody chose from it. The labels are copied out as
    // plain text, so the record does not depend on how long the menu lives.
    void PopupMenuAt(zvkMenu* menu, const wxPoint&) override
    {
        std::vector<std::string> labels;
        // Separators are left out, so positions in the list count commands alone. GetItemLabelText
        // drops mnemonics and accelerators, which lets tests compare with the bare wording.
        for (const wxMenuItem* item : menu->GetMenuItems())
            if (!item->IsSeparator())
                labels.push_back(item->GetItemLabelText().utf8_string());
        popups.push_back(labels);
    }
};

// A shown frame whose panel holds one video window and records the video
// notifications that reach it.
struct VideoFixture {
    // The frame is 40 pixels larger than the window each way, leaving room for the window's offset
    // of 10. The style is passed on to the window; zvkDW_NO_VIDEO_CONTROLLER gives one without a
    // controller.
    explicit VideoFixture(int style = 0, wxSize size = wxSize(320, 380))
        : frame(new wxFrame(nullptr, wxID_ANY, "Video window", wxPoint(0, 0), size + wxSize(40, 40)))
    {
        parent = new wxPanel(frame.get());
        window = new RecordingVideoWindow(parent, style, "glow.avi", 7400, wxPoint(10, 10), size);
        // The handlers sit on the parent, so they see what the window sends out, not what goes on
        // inside it. They capture this, so a fixture must stay where it was built and not be
        // copied.
        for (const auto& type : {zvkEVT_VIDEO_PLAY, zvkEVT_VIDEO_STOP, zvkEVT_VIDEO_NEXT_FRAME, zvkEVT_VIDEO_PREV_FRAME,
                                 zvkEVT_VIDEO_POSITION, zvkEVT_QZR_IMAGE_CENTER_CHANGED})
            parent->Bind(type, [this](wxCommandEvent& event) {
                // There is no Skip, so the event ends here and adds one notice. An event sent
                // twice would show as two entries.
                notices.push_back({event.GetEventType(), event.GetId(), event.GetEventObject()});
            });
        frame->Show();
        // Later checks on visibility and screen positions need the window on screen. This is an
        // EXPECT because a constructor cannot hold gtest's ASSERT, which returns from the
        // function.
        EXPECT_TRUE(WaitFor([this] { return window->IsShownOnScreen(); }));
    }

    // Null when the window was made with zvkDW_NO_VIDEO_CONTROLLER. The control helpers below go
    // through it, so such a fixture must not use them, click() on their buttons or position().
    zvkQZRVideoWindowController* controller() const { return window->GetController(); }
    // Looks the control up by id among the controller's descendants. The cast is unchecked, so the
    // type named must be the control's real one; an id that is not found gives null.
    template <class Control>
    Control* control(const zvkWindowID& id) const
    {
        return static_cast<Control*>(controller()->FindWindow(id.GetId()));
    }
    zvkButton* playStop() const { return control<zvkButton>(zvkIds.VideoPlayStop); }
    zvkButton* next() const { return control<zvkButton>(zvkIds.VideoNextFrame); }
    zvkButton* previous() const { return control<zvkButton>(zvkIds.VideoPrevFrame); }
    wxSlider* slider() const { return control<wxSlider>(zvkIds.VideoSlider); }
    // Finds the position label by type instead of by id and takes the first match in child order.
    // A second static text placed before it in the controller would be picked up instead.
    zvkStaticText* position() const
    {
        for (wxWindow* child : controller()->GetChildren())
            if (auto* text = dynamic_cast<zvkStaticText*>(child))
                return text;
        return nullptr;
    }

    // A click as the button itself would send it.
    void click(zvkButton* button)
    {
        // The event goes straight to the button's handler, without mouse or focus. Whether the
        // user could have clicked at all is therefore checked separately with IsEnabled.
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    // A video event as the controller or an owner would send it.
    void send(wxEventType type)
    {
        // The id 99 and the missing event object are deliberately not the window's. A notice that
        // equals from(type) then shows that the window put its own id and itself into the event it
        // passed on.
        wxCommandEvent event(type, 99);
        window->GetEventHandler()->ProcessEvent(event);
    }

    // The notice expected when the window reports an event as its own, and not as that of the
    // controller, button or panel it came from.
    Notice from(wxEventType type) const { return {type, window->GetId(), window}; }
    // The brightness of the shown frame's glow at a pixel.
    int glow(int x, int y) const { return window->GetImage().GetIntensity(x, y, false); }
    // The shown frame's grey value at a pixel (y from the top).
    int grey(int x, int y) const
    {
        const zvkQZRImage& image = window->GetImage();
        // The image's rows run bottom up, so y is turned round first: in a picture 24 rows high, y
        // 1 reads row 22 and y 22 reads row 1. The coordinates must lie inside the image, as
        // nothing checks them.
        return image.GetRowPointer(image.GetHeight() - 1 - y)[x];
    }

    // Before the frame, so that it outlives the windows that report to it.
    std::vector<Notice> notices;
    // Members are destroyed in reverse order, so the frame goes first, while notices can still
    // take an event sent during its teardown. Moving it above notices would break that.
    ScopedWindow<wxFrame> frame;
    // Parent and window belong to the frame through wxWidgets' parent links. They are plain
    // pointers that must not be deleted here.
    wxPanel* parent = nullptr;
    RecordingVideoWindow* window = nullptr;
};

TEST(VideoWindow, LoadShowsTheFirstFrameWithTheTrailersAttributesAndStepsToTheLast)
{
    TempDir dir;
    VideoFixture fixture;
    EXPECT_FALSE(fixture.position()->IsShown());
    EXPECT_FALSE(fixture.playStop()->IsEnabled());

    ASSERT_TRUE(fixture.window->LoadFile(glowVideo(dir)));
    zvkQZRVideoWindow& window = *fixture.window;
    ASSERT_NE(window.GetAVIFile(), nullptr);
    EXPECT_EQ(window.GetFrameCount(), committedFrames);
    EXPECT_EQ(window.GetVideoPath(), (dir / "glow.avi").string());
    EXPECT_EQ(fixture.position()->GetText(), "#1 (12)");
    EXPECT_TRUE(fixture.position()->IsShown());
    EXPECT_TRUE(fixture.playStop()->IsEnabled());
    EXPECT_FALSE(fixture.previous()->IsEnabled());
    EXPECT_TRUE(fixture.next()->IsEnabled());
    EXPECT_TRUE(window.IsImageFromFile());
    ASSERT_EQ(window.GetImage().GetWidth(), 32);
    EXPECT_EQ(window.GetImage().GetHeight(), 24);
    EXPECT_DOUBLE_EQ(window.GetImage().GetAttributes().GetOrientation(), trailerOrientation);
    // Rows stored top line first: the spot is in the upper half.
    EXPECT_GT(fixture.glow(8, 8), fixture.glow(8, 17) + 100);

    // Eleven clicks lead from index 0 to index 11, the last of the twelve frames.
    for (unsigned step = 1; step < committedFrames; ++step)
        fixture.click(fixture.next());
    EXPECT_EQ(window.GetCurrentFrame(), 11u);
    EXPECT_EQ(fixture.position()->GetText(), "#12 (12)");
    EXPECT_EQ(fixture.slider()->GetValue(), 12);
    EXPECT_FALSE(fixture.next()->IsEnabled());
    EXPECT_TRUE(fixture.previous()->IsEnabled());
    // After eleven steps the spot has moved from x 8 to x 19. This shows that the picture changed
    // along with the frame number.
    EXPECT_GT(fixture.glow(19, 8), fixture.glow(8, 8) + 100);
    // One notice per click and none from loading: the list was empty until the first step.
    ASSERT_EQ(fixture.notices.size(), committedFrames - 1);
    EXPECT_EQ(fixture.notices.back(), fixture.from(zvkEVT_VIDEO_NEXT_FRAME));

    // The slider seeks; the step back goes one frame.
    fixture.slider()->SetValue(4);
    // SetValue sends no event, so the release of the thumb is sent by hand. The event's own
    // position is left at its default of 0, so reaching frame 3 means that the slider's value 4,
    // less 1, was used.
    wxScrollEvent thumb(wxEVT_SCROLL_THUMBRELEASE, fixture.slider()->GetId());
    thumb.SetEventObject(fixture.slider());
    fixture.slider()->GetEventHandler()->ProcessEvent(thumb);
    EXPECT_EQ(window.GetCurrentFrame(), 3u);
    EXPECT_EQ(fixture.notices.back(), fixture.from(zvkEVT_VIDEO_POSITION));
    fixture.click(fixture.previous());
    EXPECT_EQ(window.GetCurrentFrame(), 2u);
    EXPECT_EQ(fixture.position()->GetText(), "#3 (12)");
    EXPECT_EQ(fixture.notices.back(), fixture.from(zvkEVT_VIDEO_PREV_FRAME));

    // Unloading has to bring the controls back to how they were before loading, with the label
    // hidden and the button off, and also forget the file and its path.
    window.Unload();
    EXPECT_EQ(window.GetAVIFile(), nullptr);
    EXPECT_TRUE(window.GetVideoPath().empty());
    EXPECT_FALSE(fixture.position()->IsShown());
    EXPECT_FALSE(fixture.playStop()->IsEnabled());
    EXPECT_FALSE(window.GetViewSchemePanel()->GetColoringChoice()->IsEnabled());
}

TEST(VideoWindow, PlayingRunsToTheLastFrameAndStartsOverFromThere)
{
    TempDir dir;
    VideoFixture fixture;
    zvkQZRVideoWindow& window = *fixture.window;
    ASSERT_TRUE(window.LoadFile(glowVideo(dir)));

    fixture.click(fixture.playStop());
    EXPECT_TRUE(window.IsPlaying());
    // The whole list is compared, so loading must have sent nothing and the click exactly one
    // notice.
    EXPECT_EQ(fixture.notices, std::vector<Notice>{fixture.from(zvkEVT_VIDEO_PLAY)});
    // While playing nothing is edited or stepped.
    EXPECT_FALSE(window.GetImagePanel()->IsEditable());
    EXPECT_FALSE(window.GetViewSchemePanel()->GetColoringChoice()->IsEnabled());
    EXPECT_FALSE(fixture.next()->IsEnabled());
    EXPECT_FALSE(fixture.slider()->IsEnabled());
    EXPECT_TRUE(fixture.playStop()->IsEnabled());

    ASSERT_TRUE(WaitFor([&] { return !window.IsPlaying(); }));
    // Eleven frames went by, yet there are just two notices. Frames advanced by playback are not
    // reported as steps, and running off the end sends the same stop notice as a call to Stop.
    EXPECT_EQ(fixture.notices, (std::vector<Notice>{fixture.from(zvkEVT_VIDEO_PLAY), fixture.from(zvkEVT_VIDEO_STOP)}));
    EXPECT_EQ(window.GetCurrentFrame(), 11u);
    EXPECT_EQ(fixture.position()->GetText(), "#12 (12)");
    EXPECT_GT(fixture.glow(19, 8), 100);
    EXPECT_TRUE(window.GetImagePanel()->IsEditable());
    EXPECT_TRUE(fixture.slider()->IsEnabled());
    EXPECT_TRUE(fixture.previous()->IsEnabled());

    // From the last frame playback starts over at the first.
    window.Play();
    // Nothing waits between Play and these checks, so playback has had no chance to move on from
    // the first frame.
    EXPECT_EQ(window.GetCurrentFrame(), 0u);
    EXPECT_EQ(fixture.position()->GetText(), "#1 (12)");
    window.Stop();
    EXPECT_FALSE(window.IsPlaying());
    EXPECT_EQ(fixture.notices.back(), fixture.from(zvkEVT_VIDEO_STOP));
}

// With one frame, the first is also the last. Stepping is off both ways, before and after playing,
// and playback still starts and ends with a notice for each.
TEST(VideoWindow, AOneFrameVideoHasNoStepsAndStopsAtTheFirstTick)
{
    TempDir dir;
    VideoFixture fixture;
    zvkQZRVideoWindow& window = *fixture.window;
    ASSERT_TRUE(window.LoadFile(bgrVideo(dir, "one.avi", 1)));
    EXPECT_EQ(fixture.position()->GetText(), "#1 (1)");
    EXPECT_FALSE(fixture.next()->IsEnabled());
    EXPECT_FALSE(fixture.previous()->IsEnabled());
    // Rows stored bottom line first: the white square is at the top left.
    EXPECT_GT(fixture.grey(1, 1), fixture.grey(1, 22) + 100);

    window.Play();
    ASSERT_TRUE(WaitFor([&] { return !window.IsPlaying(); }));
    EXPECT_EQ(window.GetCurrentFrame(), 0u);
    // Play was called directly, not through the button, and is reported all the same.
    EXPECT_EQ(fixture.notices, (std::vector<Notice>{fixture.from(zvkEVT_VIDEO_PLAY), fixture.from(zvkEVT_VIDEO_STOP)}));
    EXPECT_FALSE(fixture.next()->IsEnabled());
    EXPECT_FALSE(fixture.previous()->IsEnabled());
}

TEST(VideoWindow, TheCentreSetOnOneFrameCarriesOverToTheNext)
{
    TempDir dir;
    VideoFixture fixture;
    zvkQZRVideoWindow& window = *fixture.window;
    ASSERT_TRUE(window.LoadFile(glowVideo(dir)));
    window.ShowFrame(4);
    window.SetCenter(20, 15);
    // The centre is kept in attributes held for the video's frames, apart from the image on view.
    // The next frame's image is then built with them.
    EXPECT_EQ(window.GetFrameAttributes().GetCentre(), zvkPoint(20, 15));

    fixture.click(fixture.next());
    EXPECT_EQ(window.GetCurrentFrame(), 5u);
    EXPECT_EQ(window.GetImage().GetAttributes().GetCentre(), zvkPoint(20, 15));
    // The frame is still built from its own pixels.
    EXPECT_GT(fixture.glow(13, 8), 100);

    // A centre the panel reports moved goes into the frames' attributes and
    // on to the parent as the window's.
    zvkQZRImagePanel* panel = window.GetImagePanel();
    panel->SetCenter(10, 12);
    // The event holds no coordinates, so the window has to ask the panel for its centre. The panel
    // must therefore be moved before the event is sent.
    wxCommandEvent moved(zvkEVT_QZR_IMAGE_CENTER_CHANGED, panel->GetId());
    moved.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(moved);
    EXPECT_EQ(window.GetFrameAttributes().GetCentre(), zvkPoint(10, 12));
    // The notice before this was the step's, so a centre notice at the end is a new one. It
    // carries the window's id and not the panel's.
    EXPECT_EQ(fixture.notices.back(), fixture.from(zvkEVT_QZR_IMAGE_CENTER_CHANGED));
    fixture.click(fixture.next());
    EXPECT_EQ(window.GetImage().GetAttributes().GetCentre(), zvkPoint(10, 12));
}

TEST(VideoWindow, DisablingStopsPlaybackAndAWindowWithoutVideoStaysDisabled)
{
    TempDir dir;
    VideoFixture fixture;
    zvkQZRVideoWindow& window = *fixture.window;
    // Enabling is a request, not an override: while no video is loaded, the button and the panel
    // stay off.
    window.Enable(true);
    EXPECT_FALSE(fixture.playStop()->IsEnabled());
    EXPECT_FALSE(window.GetImagePanel()->IsEditable());

    ASSERT_TRUE(window.LoadFile(glowVideo(dir)));
    window.Play();
    ASSERT_TRUE(window.IsPlaying());
    window.Enable(false);
    EXPECT_FALSE(window.IsPlaying());
    // Disabling in mid-play stops through the usual path, so listeners get the stop notice and are
    // not left believing that the video runs.
    EXPECT_EQ(fixture.notices, (std::vector<Notice>{fixture.from(zvkEVT_VIDEO_PLAY), fixture.from(zvkEVT_VIDEO_STOP)}));
    EXPECT_FALSE(fixture.playStop()->IsEnabled());
    EXPECT_FALSE(fixture.slider()->IsEnabled());
    EXPECT_FALSE(window.GetImagePanel()->IsEditable());
    EXPECT_FALSE(window.GetViewSchemePanel()->GetColoringChoice()->IsEnabled());
    // Enable(false) switches off the controls and editing inside, while the window itself still
    // answers that it is enabled. Callers cannot use IsEnabled to learn whether its controls work.
    EXPECT_TRUE(window.IsEnabled());

    window.Enable(true);
    EXPECT_TRUE(fixture.playStop()->IsEnabled());
    EXPECT_TRUE(fixture.slider()->IsEnabled());
    EXPECT_TRUE(window.GetImagePanel()->IsEditable());
    EXPECT_TRUE(window.GetViewSchemePanel()->GetColoringChoice()->IsEnabled());
}

// Here the window gets video events from outside and must keep the frame number in range by
// itself, as there are no buttons to switch off at the ends.
TEST(VideoWindow, WithoutAControllerPositionsAreIgnoredAndStepsStayInTheVideo)
{
    TempDir dir;
    VideoFixture fixture(zvkDW_NO_VIDEO_CONTROLLER);
    zvkQZRVideoWindow& window = *fixture.window;
    EXPECT_EQ(window.GetController(), nullptr);
    ASSERT_TRUE(window.LoadFile(glowVideo(dir)));

    struct Step {
        wxEventType type;
        unsigned frame;
    };
    // The frame expected after each event, run in order from frame 0. The position event at frame
    // 2 has no slider to read and must leave the frame at 2 instead of going back to 0.
    const Step steps[] = {
        {zvkEVT_VIDEO_POSITION, 0},   {zvkEVT_VIDEO_NEXT_FRAME, 1}, {zvkEVT_VIDEO_NEXT_FRAME, 2},
        {zvkEVT_VIDEO_POSITION, 2},   {zvkEVT_VIDEO_PREV_FRAME, 1}, {zvkEVT_VIDEO_PREV_FRAME, 0},
        {zvkEVT_VIDEO_PREV_FRAME, 0}, // not round to the last frame
    };
    for (const Step& step : steps) {
        fixture.send(step.type);
        EXPECT_EQ(window.GetCurrentFrame(), step.frame);
        // Each goes on to the parent as the window's own.
        EXPECT_EQ(fixture.notices.back(), fixture.from(step.type));
    }
    // Fourteen steps from frame 0: eleven reach the last frame, and the other three must stay
    // there instead of going round to the first.
    for (unsigned step = 0; step < committedFrames + 2; ++step)
        fixture.send(zvkEVT_VIDEO_NEXT_FRAME);
    EXPECT_EQ(window.GetCurrentFrame(), 11u);
    EXPECT_GT(fixture.glow(19, 8), 100);
}

TEST(VideoWindow, FilesWithoutPlayableFramesLeaveTheWindowWithoutVideo)
{
    TempDir dir;
    const std::string whole = bgrVideoBytes(3);
    // Cuts just before the first "movi", the mark of the list that holds an AVI's frames. The
    // headers stay whole and still describe three frames, but no frame data follows.
    const std::string headers = whole.substr(0, whole.find("movi"));
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"no frames", bgrVideoBytes(0)},
        {"cut in the headers", whole.substr(0, 100)},
        {"cut before the frames", headers},
        {"empty", ""},
    };
    VideoFixture fixture;
    zvkQZRVideoWindow& window = *fixture.window;
    for (const Case& c : cases) {
        // A good video is loaded before each bad one, so the checks below show that a failed load
        // clears what was there. Without it they would pass on a window that had never held
        // anything.
        ASSERT_TRUE(window.LoadFile(glowVideo(dir, std::string(c.name) + ".glow.avi"))) << c.name;
        const std::filesystem::path path = dir / (std::string(c.name) + ".avi");
        writeFileBytes(path, c.bytes);
        EXPECT_FALSE(window.LoadFile(path.string())) << c.name;
        EXPECT_EQ(window.GetAVIFile(), nullptr) << c.name;
        EXPECT_EQ(window.GetFrameCount(), 0u) << c.name;
        EXPECT_FALSE(window.HasImage()) << c.name;
        EXPECT_FALSE(fixture.playStop()->IsEnabled()) << c.name;
        EXPECT_FALSE(fixture.position()->IsShown()) << c.name;
        window.Play();
        EXPECT_FALSE(window.IsPlaying()) << c.name;
        // With no frames, the last index would be 0 - 1, a huge number in unsigned arithmetic. A
        // step must therefore leave the frame at 0.
        fixture.send(zvkEVT_VIDEO_NEXT_FRAME);
        EXPECT_EQ(window.GetCurrentFrame(), 0u) << c.name;
    }
    EXPECT_FALSE(window.LoadFile((dir / "missing.avi").string()));
}

TEST(VideoWindow, PopupOffersPrintingAndViewingOnlyWithAPicture)
{
    TempDir dir;
    VideoFixture fixture;
    zvkQZRVideoWindow& window = *fixture.window;
    const std::vector<std::string> printing = {"Print current frame...", "Print selected frames...", "View...",
                                               "View current frame..."};
    // Looks the label up in the newest popup at the moment of the call, so ShowPopupMenu has to
    // come first. The window shows a menu even without a video, so there is one to look in.
    const auto offers = [&](const std::string& label) {
        const std::vector<std::string>& labels = fixture.window->popups.back();
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    };

    window.ShowPopupMenu(-1, -1);
    for (const std::string& label : printing)
        EXPECT_FALSE(offers(label)) << label;

    ASSERT_TRUE(window.LoadFile(glowVideo(dir)));
    window.ShowPopupMenu(-1, -1);
    for (const std::string& label : printing)
        EXPECT_TRUE(offers(label)) << label;
    const std::vector<std::string>& labels = fixture.window->popups.back();
    // The two view commands close the menu. Separators are not in the list, so the last two
    // entries are the last two commands.
    EXPECT_EQ(std::vector<std::string>(labels.end() - 2, labels.end()),
              (std::vector<std::string>{"View...", "View current frame..."}));
}

// "View..." opens the video in a viewer with the settings in force; "View
// current frame..." the shown frame in an image viewer, titled with its
// number.
TEST(VideoWindow, ViewCommandsOpenTheirViewers)
{
    TempDir dir;
    VideoFixture fixture;
    zvkQZRVideoWindow& window = *fixture.window;
    const auto run = [&](int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(&window);
        window.ProcessWindowEvent(command);
    };
    // While the recorder lives, dialogs the commands would open become entries in its requests, so
    // no real dialog waits to be closed.
    ModalRecorder recorder(wxID_OK);
    // Without a video both commands must do nothing. An empty list here also means that the two
    // entries counted below come from the loaded video.
    run(zvkIds.VideoView.GetId());
    run(zvkIds.VideoViewCurrentFrame.GetId());
    EXPECT_TRUE(recorder.requests.empty()) << "nothing to view without a video";

    const std::string path = glowVideo(dir);
    ASSERT_TRUE(window.LoadFile(path));
    window.ShowFrame(2);
    run(zvkIds.VideoViewCurrentFrame.GetId());
    run(zvkIds.VideoView.GetId());
    ASSERT_EQ(recorder.requests.size(), 2u);
    EXPECT_EQ(recorder.requests[0].kind, zvkImageDialogKind);
    // The caption counts from 1, so frame index 2 is named #3.
    EXPECT_EQ(recorder.requests[0].caption, path + " (Frame #3 from 12)");
    EXPECT_EQ(recorder.requests[1].kind, zvkVideoDialogKind);
    EXPECT_EQ(recorder.requests[1].caption, path);
}

// The video viewer opens the video with the window's settings; the frame
// viewer shows the frame on view.
TEST(VideoWindow, ViewersGetTheSettingsAndTheFrameOnView)
{
    TempDir dir;
    VideoFixture fixture;
    zvkQZRVideoWindow& window = *fixture.window;
    const std::string path = glowVideo(dir);
    ASSERT_TRUE(window.LoadFile(path));
    zvkQZRNoiseFilterParameters filter;
    // With the relative level switched off, the absolute level of 77 is the one in force. That
    // makes 77 a value which can be recognised in both viewers.
    filter.useRelativeNoiseLevel = false;
    filter.absoluteNoiseLevel = 77;
    window.SetNoiseFilter(filter);
    window.ShowFrame(4);
    // Away from the screen's middle, where its viewers still fit around it.
    fixture.frame->Move(400, 250);

    // Runs a menu command that opens a real modal dialog, hands the dialog to check while it is
    // open, and then closes it.
    const auto runWhileOpen = [&](int id, const std::function<void(wxDialog*)>& check) {
        bool seen = false;
        // Queued before the command is sent, because sending it does not return until the dialog
        // closes. The dialog's own event loop then runs this function.
        wxTheApp->CallAfter([&] {
            wxDialog* open = nullptr;
            EXPECT_TRUE(WaitFor([&] {
                for (wxWindow* top : wxTopLevelWindows)
                    if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsModal())
                        open = dialog;
                return open != nullptr;
            }));
            if (!open)
                return;
            EXPECT_EQ(open->GetParent(), wxTheApp->GetTopWindow());
            // A failed ASSERT inside check returns from check alone. EndModal below is still
            // reached, so a failure cannot leave the dialog open and the test hanging.
            check(open);
            seen = true;
            open->EndModal(wxID_OK);
        });
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(&window);
        window.ProcessWindowEvent(command);
        // Fails if the command came back without a dialog having been checked. Otherwise the
        // checks could be skipped unnoticed.
        EXPECT_TRUE(seen);
    };
    runWhileOpen(zvkIds.VideoView.GetId(), [&](wxDialog* open) {
        auto* dialog = dynamic_cast<zvkQZRVideoDialog*>(open);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetVideoWindow()->GetVideoPath(), path);
        EXPECT_EQ(dialog->GetVideoWindow()->GetImage().GetNoiseLevel(), 77u);
        // The level has to arrive in two places: in the image, which is evaluated with it, and in
        // the field that shows it to the user.
        EXPECT_EQ(dialog->GetNoiseFilterPanel()->GetAbsoluteField()->GetValue(), 77u);
    });
    runWhileOpen(zvkIds.VideoViewCurrentFrame.GetId(), [&](wxDialog* open) {
        auto* dialog = dynamic_cast<zvkQZRImageDialog*>(open);
        ASSERT_NE(dialog, nullptr);
        Settle();
        const wxRect parent = dialog->GetParent()->GetScreenRect();
        const wxRect placed = dialog->GetScreenRect();
        // One pixel of slack, because halving whole numbers rounds down: widths of 100 and 101
        // both give 50.
        EXPECT_LE(std::abs(placed.x + placed.width / 2 - (parent.x + parent.width / 2)), 1) << "centred on its parent";
        EXPECT_LE(std::abs(placed.y + placed.height / 2 - (parent.y + parent.height / 2)), 1)
            << "centred on its parent";
        const zvkQZRImage& shown = dialog->GetAnalysisPanel()->GetImage();
        EXPECT_EQ(shown.GetWidth(), 32);
        EXPECT_EQ(shown.GetNoiseLevel(), 77u);
        // An equal count of glow pixels needs the same frame and the same noise level, so it
        // checks both at once.
        EXPECT_EQ(shown.GetGlowPixelCount(), window.GetImage().GetGlowPixelCount());
        // The fifth frame's spot is round (12, 8).
        EXPECT_EQ(shown.GetIntensity(12, 8, false), fixture.glow(12, 8));
        EXPECT_GT(shown.GetIntensity(12, 8, false), shown.GetIntensity(6, 8, false));
    });
}

TEST(VideoWindow, ScreenshotsWithControllerAndStrip)
{
    const struct {
        int language;
        const char* name;
    } cases[] = {{0, "video_window_en"}, {1, "video_window_ru"}};
    TempDir dir;
    const std::string path = glowVideo(dir);
    for (const auto& c : cases) {
        // The language is set before the fixture builds the window, so that the window is made and
        // laid out in it from the start.
        ASSERT_TRUE(zvkSetLanguage(c.language));
        // As wide as the strip needs in either language.
        VideoFixture fixture(0, wxSize(380, 400));
        fixture.window->SetNumber(3);
        ASSERT_TRUE(fixture.window->LoadFile(path));
        // Six steps from #1 lead to #7, so the picture shows a frame in mid-video, with both step
        // buttons usable.
        for (int step = 0; step < 6; ++step)
            fixture.click(fixture.next());
        EXPECT_EQ(fixture.position()->GetText(), "#7 (12)");
        fixture.window->SetSelected(true);
        const wxImage shot = SaveShot(fixture.frame.get(), c.name);
        ASSERT_TRUE(shot.IsOk()) << c.name;
        // Controller and strip lie under the picture, inside the window.
        const wxRect picture = fixture.window->GetImagePanel()->GetScreenRect();
        const wxRect controller = fixture.controller()->GetScreenRect();
        const wxRect strip = fixture.window->GetViewSchemePanel()->GetScreenRect();
        // GetBottom gives the last row inside a rectangle, so a neighbour directly below starts
        // one row further down. The order from top to bottom is picture, controller, strip.
        EXPECT_GE(controller.y, picture.GetBottom()) << c.name;
        EXPECT_GE(strip.y, controller.GetBottom()) << c.name;
        const wxRect window = fixture.window->GetScreenRect();
        EXPECT_LE(strip.GetBottom(), window.GetBottom()) << c.name;
        EXPECT_LE(controller.GetRight(), window.GetRight()) << c.name;
        EXPECT_LE(strip.GetRight(), window.GetRight()) << c.name;
        EXPECT_LE(fixture.window->secondMinWidth, window.width) << c.name;
    }
    // The language is shared by the whole program. It is set back to 0 so that later tests, which
    // compare English texts, do not run in the second language.
    ASSERT_TRUE(zvkSetLanguage(0));
}

} // namespace

// An MJPEG capture, as cameras write them, with its trailer: shown frame by
// frame and played through like an uncompressed one. The picture to look at
// shows frame 7 of 12.
TEST(VideoWindow, AnMjpegCaptureIsShownAndPlayedThrough)
{
    constexpr unsigned count = 12;
    TempDir dir;
    const std::string path = (dir / "mjpeg.avi").string();
    writeFileBytes(path,
                   encodeAvi({.encoder = "mjpeg", .pixelFormat = "yuvj420p", .width = 320, .height = 240},
                             glowFrames(320, 240, count)));
    // The trailer is written to the finished file, so the encoded video has to be on disk first.
    zvkQZRAttributes trailer;
    trailer.SetOrientation(trailerOrientation);
    ASSERT_TRUE(trailer.WriteToFile(path));

    VideoFixture fixture;
    zvkQZRVideoWindow& window = *fixture.window;
    ASSERT_TRUE(window.LoadFile(path));
    EXPECT_EQ(window.GetFrameCount(), count);
    EXPECT_EQ(fixture.position()->GetText(), "#1 (12)");
    ASSERT_EQ(window.GetImage().GetWidth(), 320);
    EXPECT_EQ(window.GetImage().GetHeight(), 240);
    EXPECT_DOUBLE_EQ(window.GetImage().GetAttributes().GetOrientation(), trailerOrientation);
    // The glow round (80, 80) on a dark background, rows the right way up.
    EXPECT_GT(fixture.grey(80, 80), fixture.grey(300, 80) + 100);
    // The image is 240 rows high, so upside down the glow would lie at row 159 (240 - 1 - 80),
    // next to the row compared here.
    EXPECT_GT(fixture.grey(80, 80), fixture.grey(80, 160) + 100);

    window.Play();
    // Playing through gets its own limit of 60000 instead of WaitFor's default.
    EXPECT_TRUE(WaitFor([&] { return !window.IsPlaying(); }, 60000));
    EXPECT_EQ(window.GetCurrentFrame(), count - 1);
    // Frame 12's glow stands 16.5 pixels further right.
    EXPECT_GT(fixture.grey(135, 80), fixture.grey(30, 80) + 30);

    // Seeking back as the slider does.
    fixture.slider()->SetValue(7);
    wxScrollEvent thumb(wxEVT_SCROLL_THUMBRELEASE, fixture.slider()->GetId());
    thumb.SetEventObject(fixture.slider());
    fixture.slider()->GetEventHandler()->ProcessEvent(thumb);
    // Slider value 7 is index 6. Going back from the last frame shows that the MJPEG video can be
    // entered in the middle and not just read forwards.
    EXPECT_EQ(window.GetCurrentFrame(), 6u);
    EXPECT_EQ(fixture.position()->GetText(), "#7 (12)");
    EXPECT_TRUE(SaveShot(fixture.frame.get(), "video_window_mjpeg").IsOk());
}

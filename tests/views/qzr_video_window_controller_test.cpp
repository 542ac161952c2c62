/*
 * Drives one playback controller inside a real shown frame and compares its slider, buttons and
 * label with the frame count, position and playing state given to it. Reports have to climb from
 * the controller through its panel to the frame, where the fixture stores them in the order they
 * arrive. Tests compare that list exactly and clear it between phases, so a stray or repeated
 * report fails them. Positions count from 0 throughout, while the slider and the label count from
 * 1. The last test works on the shared static pictures instead and has to leave them loaded again
 * when it ends.
 */
#include "views/qzr_video_window_controller.h"

#include "foundation/language.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "uikit/owner_drawn_button.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"
#include "views/qzr_video_window_module.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace {

// One report as the frame received it. The object is compared by address, so a report sent in the
// name of a child button or the slider would not equal one sent by the controller.
struct Sent {
    wxEventType type;
    int id;
    wxObject* object;
    bool operator==(const Sent&) const = default;
};

// A shown frame holding one controller; the frame records what the
// controller reports.
struct ControllerFixture {
    // The wait at the end uses EXPECT because a constructor cannot hold an ASSERT, which returns a
    // value-less result from its function.
    ControllerFixture() : frame(new wxFrame(nullptr, wxID_ANY, "Video", wxPoint(0, 0), wxSize(320, 120)))
    {
        // On a panel of its own the controller keeps the size it makes.
        controller = new zvkQZRVideoWindowController(new wxPanel(frame.get()), 4321);
        // Command events propagate to parent windows, so handlers on the frame hear the controller
        // although a panel lies between them.
        const wxEventTypeTag<wxCommandEvent> reports[] = {zvkEVT_VIDEO_PLAY, zvkEVT_VIDEO_STOP, zvkEVT_VIDEO_NEXT_FRAME,
                                                          zvkEVT_VIDEO_PREV_FRAME, zvkEVT_VIDEO_POSITION};
        for (const auto& type : reports)
            frame->Bind(type, [this](wxCommandEvent& event) {
                // Without Skip the event ends here. Handlers bound later on the same frame run
                // before this one and must call Skip if the report is still to be recorded.
                sent.push_back({event.GetEventType(), event.GetId(), event.GetEventObject()});
            });
        frame->Show();
        EXPECT_TRUE(WaitFor([&] { return controller->IsShownOnScreen(); }));
    }

    // The lookup is by id among the controller's descendants and the cast is unchecked, so the
    // type asked for has to be the real type of the control with that id.
    template <class Control>
    Control* child(const zvkWindowID& id) const
    {
        return static_cast<Control*>(controller->FindWindow(id.GetId()));
    }
    wxSlider* slider() const { return child<wxSlider>(zvkIds.VideoSlider); }
    zvkButton* playStop() const { return child<zvkButton>(zvkIds.VideoPlayStop); }
    zvkButton* next() const { return child<zvkButton>(zvkIds.VideoNextFrame); }
    zvkButton* previous() const { return child<zvkButton>(zvkIds.VideoPrevFrame); }
    // Found by its type, not by an id: the first static text among the direct children is taken.
    zvkStaticText* label() const
    {
        for (wxWindow* window : controller->GetChildren())
            if (auto* text = dynamic_cast<zvkStaticText*>(window))
                return text;
        return nullptr;
    }

    // The report expected for a type: id and sender are the controller's own, 4321 here, whichever
    // child was used.
    Sent from(wxEventType type) const { return {type, controller->GetId(), controller}; }

    ScopedWindow<wxFrame> frame;
    zvkQZRVideoWindowController* controller = nullptr;
    std::vector<Sent> sent;
};

// Whether the button's face shows the square of the stop picture: the pixel
// lies inside the square and outside the play triangle.
bool showsStop(zvkButton* button)
{
    // The button is drawn into a bitmap of its own, so the answer does not depend on what the
    // screen has repainted so far.
    wxBitmap face(button->GetClientSize());
    {
        // The inner block ends the memory DC before the bitmap is converted, since a bitmap should
        // not be read while it is still selected into a DC.
        wxMemoryDC dc(face);
        button->Render(dc);
    }
    const wxImage image = face.ConvertToImage();
    const wxColour background = button->GetBackgroundColour();
    // The 16-pixel picture sits in the middle of the 20-pixel button.
    const int x = 2 + 11;
    // The margin is (20 - 16) / 2 = 2, so picture pixel (11, 4) is read at (13, 6) of the face.
    // The picture test below expects that pixel transparent in the start picture and inked in the
    // stop picture.
    const int y = 2 + 4;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) != background;
}

TEST(VideoController, EmptyAtFirstWithItsControlsInOneRowUnderTheSlider)
{
    ControllerFixture fixture;
    EXPECT_EQ(fixture.controller->GetName(), "zvkPanel");
    EXPECT_EQ(fixture.label()->GetText(), "#0 (0)");
    // The range 1 to 10 holds only until a frame count is set; the label already says that there
    // are no frames.
    EXPECT_EQ(fixture.slider()->GetMin(), 1);
    EXPECT_EQ(fixture.slider()->GetMax(), 10);
    EXPECT_EQ(fixture.slider()->GetValue(), 1);
    EXPECT_EQ(fixture.slider()->GetName(), "slider");
    EXPECT_EQ(fixture.controller->GetMinSize(), fixture.controller->GetSize());
    EXPECT_FALSE(showsStop(fixture.playStop()));

    const wxRect slider = fixture.slider()->GetRect();
    const wxRect previous = fixture.previous()->GetRect();
    const wxRect play = fixture.playStop()->GetRect();
    const wxRect next = fixture.next()->GetRect();
    const wxRect label = fixture.label()->GetRect();
    EXPECT_EQ(previous.GetSize(), wxSize(20, 20));
    EXPECT_GE(previous.y, slider.GetBottom());
    // GetRight is the last column inside a wxRect, so adding 1 means the buttons touch without a
    // gap. The label follows after 5 free pixels.
    EXPECT_EQ(play.x, previous.GetRight() + 1);
    EXPECT_EQ(next.x, play.GetRight() + 1);
    EXPECT_EQ(label.x, next.GetRight() + 1 + 5);
    EXPECT_EQ(label.GetRight(), slider.GetRight());
    // Room for four-digit frame numbers.
    EXPECT_GE(label.width, fixture.label()->GetTextSize(0, 0).x);
    // The label's rectangle was read before this change, so the long text is measured against the
    // width the layout gave it and not against a width grown to suit the text.
    fixture.label()->SetText("#9999 (9999)", false);
    EXPECT_LE(fixture.label()->GetTextSize(0, 0).x, label.width);
    EXPECT_TRUE(fixture.sent.empty());
}

TEST(VideoController, PositionIsKeptWithinTheFramesAndStepsWhereTheyLead)
{
    ControllerFixture fixture;
    fixture.controller->SetFramesCount(12);
    EXPECT_EQ(fixture.label()->GetText(), "#1 (12)");
    EXPECT_EQ(fixture.slider()->GetMax(), 12);

    // The index goes into SetPosition; the other fields are the position read back, the text and
    // which step buttons are enabled.
    struct Case {
        unsigned index, shown;
        std::string label;
        bool previous, next;
    };
    // Indexes past the end stop at the last frame: 40 of 12 frames gives position 11, slider value
    // 12 and "#12 (12)". The largest 32-bit value must do the same; as a signed number it would be
    // -1, and adding 1 before limiting it would wrap to 0.
    const Case cases[] = {
        {0, 0, "#1 (12)", false, true},
        {5, 5, "#6 (12)", true, true},
        {11, 11, "#12 (12)", true, false},
        {40, 11, "#12 (12)", true, false},
        {4294967295u, 11, "#12 (12)", true, false},
    };
    for (const Case& c : cases) {
        fixture.controller->SetPosition(c.index);
        EXPECT_EQ(fixture.controller->GetPosition(), c.shown) << c.index;
        EXPECT_EQ(fixture.slider()->GetValue(), int(c.shown) + 1) << c.index;
        EXPECT_EQ(fixture.label()->GetText(), c.label) << c.index;
        EXPECT_EQ(fixture.previous()->IsEnabled(), c.previous) << c.index;
        EXPECT_EQ(fixture.next()->IsEnabled(), c.next) << c.index;
    }

    // No frames leave everything as it was.
    fixture.controller->SetFramesCount(0);
    EXPECT_EQ(fixture.slider()->GetMax(), 12);
    EXPECT_EQ(fixture.label()->GetText(), "#12 (12)");

    // A single frame has nowhere to step.
    fixture.controller->SetFramesCount(1);
    // Read before SetPosition is called, so lowering the count from 12 to 1 must by itself bring
    // the position back from 11.
    EXPECT_EQ(fixture.controller->GetPosition(), 0u);
    fixture.controller->SetPosition(0);
    EXPECT_EQ(fixture.label()->GetText(), "#1 (1)");
    EXPECT_FALSE(fixture.previous()->IsEnabled());
    EXPECT_FALSE(fixture.next()->IsEnabled());
    // GTK's slider keeps a second value, which still means the one frame.
    fixture.slider()->SetValue(2);
    // Slider value 2 would be position 1, but with one frame the highest position is 0, so reading
    // the position has to limit it too.
    EXPECT_EQ(fixture.controller->GetPosition(), 0u);
    // Changes made by the program, even straight on the slider with SetValue, are not reported.
    EXPECT_TRUE(fixture.sent.empty());
}

TEST(VideoController, PlayStopSwitchesPictureAndControlsAndReportsEachChange)
{
    ControllerFixture fixture;
    fixture.controller->SetFramesCount(12);
    fixture.controller->SetPosition(5);

    fixture.playStop()->Click();
    EXPECT_EQ(fixture.sent, std::vector<Sent>{fixture.from(zvkEVT_VIDEO_PLAY)});
    EXPECT_TRUE(showsStop(fixture.playStop()));
    EXPECT_TRUE(fixture.playStop()->IsEnabled());
    EXPECT_FALSE(fixture.next()->IsEnabled());
    EXPECT_FALSE(fixture.previous()->IsEnabled());
    EXPECT_FALSE(fixture.slider()->IsEnabled());
    // Stepping stays off while playing, whatever the position.
    fixture.controller->SetPosition(7);
    // Position 7 of 12 has neighbours on both sides, so the position alone would enable both
    // buttons; playing has to take precedence when SetPosition updates them.
    EXPECT_FALSE(fixture.next()->IsEnabled());
    EXPECT_FALSE(fixture.previous()->IsEnabled());

    fixture.sent.clear();
    fixture.playStop()->Click();
    EXPECT_EQ(fixture.sent, std::vector<Sent>{fixture.from(zvkEVT_VIDEO_STOP)});
    EXPECT_FALSE(showsStop(fixture.playStop()));
    // The position set during playback, 7, lies between the ends, so both directions come back.
    EXPECT_TRUE(fixture.next()->IsEnabled());
    EXPECT_TRUE(fixture.previous()->IsEnabled());
    EXPECT_TRUE(fixture.slider()->IsEnabled());

    // The owner's switch reports as a click does, and only a change.
    fixture.sent.clear();
    fixture.controller->SetPlaying(true);
    fixture.controller->SetPlaying(true);
    fixture.controller->SetPlaying(false);
    fixture.controller->SetPlaying(false);
    EXPECT_EQ(fixture.sent, (std::vector<Sent>{fixture.from(zvkEVT_VIDEO_PLAY), fixture.from(zvkEVT_VIDEO_STOP)}));
}

// A window that starts playing when told finds the controller switched
// already, so its own SetPlaying(true) reports nothing more.
TEST(VideoController, OwnerSwitchingOnThePlayEventGetsNoSecondEvent)
{
    ControllerFixture fixture;
    // Bound after the fixture's own handler, so it runs first and switches the controller in the
    // middle of its report; Skip then lets the fixture record the event. If the controller changed
    // its state only after reporting, the call here would start a second report.
    fixture.frame->Bind(zvkEVT_VIDEO_PLAY, [&](wxCommandEvent& event) {
        fixture.controller->SetPlaying(true);
        event.Skip();
    });
    fixture.playStop()->Click();
    EXPECT_EQ(fixture.sent, std::vector<Sent>{fixture.from(zvkEVT_VIDEO_PLAY)});
    EXPECT_TRUE(showsStop(fixture.playStop()));
}

TEST(VideoController, ButtonsAndSliderReportToTheOwner)
{
    ControllerFixture fixture;
    fixture.controller->SetFramesCount(12);
    // A position between the ends keeps both step buttons enabled for the clicks.
    fixture.controller->SetPosition(5);

    // Real clicks on the step buttons.
    wxUIActionSimulator mouse;
    for (zvkButton* button : {fixture.next(), fixture.previous()}) {
        // The offset (10, 10) is the middle of a 20-pixel button.
        mouse.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(10, 10));
        // Pointer moves arrive through the event loop. Waiting for the hover state makes sure the
        // button has seen the pointer before it is pressed.
        ASSERT_TRUE(WaitFor([&] { return button->IsHovered(); }));
        // The count is taken before the click, so the wait below ends on this click's report and
        // not on the previous one.
        const std::size_t clicks = fixture.sent.size();
        mouse.MouseClick();
        ASSERT_TRUE(WaitFor([&] { return fixture.sent.size() > clicks; }));
    }
    EXPECT_EQ(fixture.sent,
              (std::vector<Sent>{fixture.from(zvkEVT_VIDEO_NEXT_FRAME), fixture.from(zvkEVT_VIDEO_PREV_FRAME)}));

    // Every kind of slider movement is a new position.
    fixture.sent.clear();
    const wxEventType scrolls[] = {wxEVT_SCROLL_TOP,        wxEVT_SCROLL_BOTTOM,       wxEVT_SCROLL_LINEUP,
                                   wxEVT_SCROLL_LINEDOWN,   wxEVT_SCROLL_PAGEUP,       wxEVT_SCROLL_PAGEDOWN,
                                   wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED};
    for (const wxEventType type : scrolls) {
        // These events are made by hand and handed to the slider directly, so kinds a mouse would
        // not easily produce are covered as well.
        wxScrollEvent scroll(type, fixture.slider()->GetId(), 3);
        scroll.SetEventObject(fixture.slider());
        fixture.slider()->GetEventHandler()->ProcessEvent(scroll);
    }
    // Exactly one report per scroll event, nine in all, with none merged or dropped.
    EXPECT_EQ(fixture.sent, std::vector<Sent>(std::size(scrolls), fixture.from(zvkEVT_VIDEO_POSITION)));

    // And the user dragging it to the end.
    fixture.sent.clear();
    const wxRect track = fixture.slider()->GetScreenRect();
    // Presses on the slider's handle. Position 5 is value 6 in the range 1 to 12, which lies (6 -
    // 1) / (12 - 1) = 5/11 along the track, less 3 pixels at either end. A control 226 pixels wide
    // gives 3 + 220 * 5 / 11 = 103 pixels from its left edge.
    mouse.MouseMove(track.GetLeft() + 3 + (track.width - 6) * 5 / 11, track.y + track.height / 2);
    mouse.MouseDown();
    // Released 40 pixels beyond the right end, where the value stays at the maximum 12, position
    // 11.
    mouse.MouseMove(track.GetRight() + 40, track.y + track.height / 2);
    mouse.MouseUp();
    // How many reports a drag gives depends on the pointer events delivered, so only the final
    // position and the last report are checked.
    ASSERT_TRUE(WaitFor([&] { return fixture.controller->GetPosition() == 11 && !fixture.sent.empty(); }));
    EXPECT_EQ(fixture.sent.back(), fixture.from(zvkEVT_VIDEO_POSITION));
}

TEST(VideoController, EnablingFollowsPlayingAndPosition)
{
    ControllerFixture fixture;
    fixture.controller->SetFramesCount(12);
    struct Case {
        bool playing;
        unsigned position;
        bool enable;
        bool play, previous, next, slider;
    };
    const Case cases[] = {
        {false, 5, true, true, true, true, true},      {false, 0, true, true, false, true, true},
        {false, 11, true, true, true, false, true},    {true, 5, true, true, false, false, false},
        {false, 5, false, false, false, false, false}, {true, 5, false, false, false, false, false},
    };
    // The cases share one controller and build on each other's state. In the last one playing and
    // position are set while the controls are still off from the case before, and neither call may
    // enable anything.
    for (const Case& c : cases) {
        fixture.controller->SetPlaying(c.playing);
        fixture.controller->SetPosition(c.position);
        // The result is true even when the state asked for is already in force, unlike
        // wxWindow::Enable, which returns false then.
        EXPECT_TRUE(fixture.controller->Enable(c.enable));
        // Enable(false) switches the children off but leaves the controller itself enabled.
        EXPECT_TRUE(fixture.controller->IsEnabled());
        EXPECT_EQ(fixture.playStop()->IsEnabled(), c.play) << c.playing << c.position << c.enable;
        EXPECT_EQ(fixture.previous()->IsEnabled(), c.previous) << c.playing << c.position << c.enable;
        EXPECT_EQ(fixture.next()->IsEnabled(), c.next) << c.playing << c.position << c.enable;
        EXPECT_EQ(fixture.slider()->IsEnabled(), c.slider) << c.playing << c.position << c.enable;
    }
}

TEST(VideoController, BackgroundColourReachesEveryControl)
{
    ControllerFixture fixture;
    fixture.controller->SetFramesCount(12);
    fixture.controller->SetPosition(4);
    const wxColour colour(190, 215, 240);
    EXPECT_TRUE(fixture.controller->SetBackgroundColour(colour));
    EXPECT_EQ(fixture.controller->GetBackgroundColour(), colour);
    for (wxWindow* child : fixture.controller->GetChildren())
        EXPECT_EQ(child->GetBackgroundColour(), colour) << child->GetName();

    // A control may hold the colour and still paint something else, so the pixels are checked as
    // well.
    const wxImage shot = SaveShot(fixture.controller, "video_controller_coloured");
    ASSERT_TRUE(shot.IsOk());
    // Corners of the buttons, the gap before the label and the label's left end.
    const wxPoint probes[] = {fixture.previous()->GetPosition(), fixture.next()->GetPosition() + wxPoint(19, 19),
                              fixture.next()->GetPosition() + wxPoint(22, 10),
                              fixture.label()->GetPosition() + wxPoint(1, 1)};
    // The gap covers columns 20 to 24 counted from the next button's left edge, so 22 is its
    // middle; (19, 19) is the button's last pixel.
    for (const wxPoint p : probes)
        EXPECT_EQ(wxColour(shot.GetRed(p.x, p.y), shot.GetGreen(p.x, p.y), shot.GetBlue(p.x, p.y)), colour)
            << p.x << ", " << p.y;
}

TEST(VideoController, ScreenshotsInEnglishAndRussian)
{
    ModalRecorder recorder;
    for (const auto& [language, name] : {std::pair{0, "video_controller_en"}, std::pair{1, "video_controller_ru"}}) {
        // The language is set before the fixture creates the controls, so that their texts are
        // made in it.
        ASSERT_TRUE(zvkSetLanguage(language));
        ControllerFixture fixture;
        fixture.controller->SetFramesCount(120);
        fixture.controller->SetPosition(41);
        EXPECT_EQ(fixture.label()->GetText(), "#42 (120)");
        EXPECT_TRUE(SaveShot(fixture.controller, name).IsOk());
    }
    // The language holds for the whole process, so it is put back for the tests that follow.
    zvkSetLanguage(0);
    EXPECT_TRUE(recorder.requests.empty());
}

TEST(VideoControllerPictures, LoadedOnceTransparentWhereWhite)
{
    // The bitmap is a reference so that the loops after OnExit and OnInit see the module's current
    // picture; a copy would stay valid after OnExit.
    struct Picture {
        const wxBitmap& bitmap;
        std::vector<wxPoint> ink;
        std::vector<wxPoint> paper;
    };
    const Picture pictures[] = {
        {zvkQZRVideoWindowModule::StartBitmap, {{6, 8}, {11, 8}}, {{11, 4}, {3, 8}}},
        {zvkQZRVideoWindowModule::StopBitmap, {{4, 4}, {11, 11}, {11, 4}}, {{3, 3}, {12, 12}}},
        {zvkQZRVideoWindowModule::PrevFrameBitmap, {{4, 8}, {11, 8}}, {{6, 4}, {14, 8}}},
        {zvkQZRVideoWindowModule::NextFrameBitmap, {{4, 8}, {12, 8}}, {{9, 4}, {2, 8}}},
    };
    for (const Picture& picture : pictures) {
        ASSERT_TRUE(picture.bitmap.IsOk());
        EXPECT_EQ(picture.bitmap.GetSize(), wxSize(16, 16));
        ASSERT_TRUE(picture.bitmap.GetMask());
        const wxImage image = picture.bitmap.ConvertToImage();
        EXPECT_TRUE(image.IsTransparent(0, 0));
        for (const wxPoint p : picture.ink)
            EXPECT_FALSE(image.IsTransparent(p.x, p.y)) << p.x << ", " << p.y;
        for (const wxPoint p : picture.paper)
            EXPECT_TRUE(image.IsTransparent(p.x, p.y)) << p.x << ", " << p.y;
    }

    // A second start keeps the loaded pictures; the end lets them go.
    zvkQZRVideoWindowModule module;
    // Copies of a wxBitmap share their data, and IsSameAs compares that data by identity. It would
    // fail if OnInit loaded the picture afresh, even with equal pixels.
    const wxBitmap start = zvkQZRVideoWindowModule::StartBitmap;
    EXPECT_TRUE(module.OnInit());
    EXPECT_TRUE(zvkQZRVideoWindowModule::StartBitmap.IsSameAs(start));
    module.OnExit();
    for (const Picture& picture : pictures)
        EXPECT_FALSE(picture.bitmap.IsOk());
    // Loads the pictures again, both to check a restart and because controllers made later in this
    // process need them.
    EXPECT_TRUE(module.OnInit());
    for (const Picture& picture : pictures)
        EXPECT_TRUE(picture.bitmap.IsOk());
}

} // namespace

// The view-scheme strip: what its options hide and how that reads, its
// events, and what Enable and the background colour leave alone; and the
// pictures of its buttons.
#include "imaging/gui/qzr_view_scheme_panel.h"

#include "imaging/qzr_image.h"
#include "uikit/advanced_button.h"
#include "uikit/choice_ctrl.h"
#include "uikit/pictures.h"
#include "uikit/window_ids.h"

#include "tests/imaging_gui/settings_test_support.h"

#include <gtest/gtest.h>

#include <wx/statbox.h>

namespace {

// An id given explicitly, so that the events can be checked for carrying the strip's id and not
// that of the button clicked.
constexpr int stripId = 4323;

// The frame records the events that reach it and owns the strip, which is therefore a plain
// pointer and is gone once the frame is destroyed.
struct StripFixture {
    explicit StripFixture(unsigned options)
        : frame(new RecordingFrame), strip(new zvkQZRViewSchemePanel(frame.get(), stripId, options))
    {
    }

    // The order matters: the control ids and tooltips are checked by position in this list.
    std::vector<zvkAdvancedButton*> buttons() const
    {
        return {strip->GetSectorsButton(), strip->GetEllipseButton(), strip->GetNoiseButton(),
                strip->GetCaptureModeButton(), strip->GetListViewButton()};
    }

    // Must stay declared before strip, because members are initialised in order of declaration and
    // the strip needs the frame as its parent.
    ScopedWindow<RecordingFrame> frame;
    zvkQZRViewSchemePanel* strip;
};

// Takes noise, ellipse, sectors, whereas buttons() starts with sectors, ellipse, noise. With six
// adjacent bools the compiler will not notice a swap.
zvkQZRViewSchemeParameters scheme(int coloring, bool noise, bool ellipse, bool sectors, bool spline, bool capture,
                                  bool listView)
{
    zvkQZRViewSchemeParameters s;
    s.coloringType = coloring;
    s.showNoise = noise;
    s.showEllipse = ellipse;
    s.showSectors = sectors;
    s.showSplineCurves = spline;
    s.isCaptureMode = capture;
    s.isListView = listView;
    return s;
}

} // namespace

TEST(ViewSchemeStrip, OptionsDecideWhatIsShownAndRead)
{
    struct Case {
        unsigned options;
        zvkQZRViewSchemeParameters fresh;
        zvkQZRViewSchemeParameters allOn; // read after every switch was set on
    };
    // A hidden control reads as off whatever its state. 0x52 is 0x40 + 0x10 + 0x02, and its all-on
    // scheme loses the list view, capture mode and sectors; 0x0c loses noise and the ellipse.
    // Spline curves stay false in each row because they also need the spline mode, which is off
    // here.
    const Case cases[] = {
        {0x00, scheme(0, false, true, true, false, false, true), scheme(3, true, true, true, false, true, true)},
        {0x52, scheme(0, false, true, false, false, false, false), scheme(3, true, true, false, false, false, false)},
        {0x0c, scheme(0, false, false, true, false, false, true), scheme(3, false, false, true, false, true, true)},
    };
    for (const Case& c : cases) {
        StripFixture fixture(c.options);
        zvkQZRViewSchemePanel& strip = *fixture.strip;
        EXPECT_EQ(strip.GetHiddenControls(), c.options);
        EXPECT_EQ(strip.GetViewScheme(), c.fresh) << c.options;
        // Every switch is set on, so any false that comes back is due to the options or the spline
        // mode.
        strip.SetViewScheme(scheme(3, true, true, true, true, true, true));
        EXPECT_EQ(strip.GetViewScheme(), c.allOn) << c.options;
        // Hidden buttons took the states all the same.
        for (zvkAdvancedButton* button : fixture.buttons())
            EXPECT_TRUE(button->IsPressed());
        // The opposite state shows that hidden buttons follow in both directions and were not
        // simply pressed from the start.
        strip.SetViewScheme(scheme(1, false, false, false, false, false, false));
        for (zvkAdvancedButton* button : fixture.buttons())
            EXPECT_FALSE(button->IsPressed());
        EXPECT_EQ(strip.GetColoringChoice()->GetSelection(), 1);
    }
}

TEST(ViewSchemeStrip, ControlsIdsPicturesAndTexts)
{
    StripFixture fixture(0x01);
    zvkQZRViewSchemePanel& strip = *fixture.strip;
    // The ids run on from one base: the colouring choice has the first, and the five buttons take
    // first + 1 to first + 5 in the order of buttons().
    const int first = zvkIds.ViewSchemeControls.GetId();
    EXPECT_EQ(strip.GetColoringChoice()->GetId(), first);
    EXPECT_EQ(strip.GetColoringChoice()->GetCount(), 6u);
    EXPECT_EQ(strip.GetColoringChoice()->GetString(5).utf8_string(), "Energy palette");
    // The buttons are squares whose side is the height of the choice beside them, so the expected
    // size follows the platform's font and theme.
    const int side = strip.GetColoringChoice()->GetSize().y;
    const char* toolTips[] = {"Show/hide center and sector fragmentation", "Show/hide center and ellipse",
                              "Show/hide noise", "Turn on/off capture mode", "Show/hide the list of QZR-images"};
    for (int i = 0; i < 5; ++i) {
        zvkAdvancedButton* button = fixture.buttons()[i];
        EXPECT_EQ(button->GetId(), first + 1 + i);
        EXPECT_EQ(button->GetSize(), wxSize(side, side));
        EXPECT_TRUE(button->GetButtonStyle() & zvkAdvancedButtonToggle);
        EXPECT_TRUE(button->GetBitmapLabel().IsOk());
        EXPECT_EQ(button->GetToolTipText().utf8_string(), toolTips[i]);
    }
    // ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(strip.GetGroupBox(), nullptr);
    EXPECT_EQ(strip.GetGroupBox()->GetLabel().utf8_string(), "View");
}

TEST(ViewSchemeStrip, ShownSectorsButtonCountsAndWidensTheStrip)
{
    StripFixture fixture(0x52);
    zvkQZRViewSchemePanel& strip = *fixture.strip;
    // Taken while the sectors button is hidden; the widths below are measured against it, and the
    // strip must return to it at the end.
    const wxSize narrow = strip.GetEffectiveMinSize();
    EXPECT_EQ(strip.GetSize(), narrow);
    EXPECT_FALSE(strip.GetSectorsButton()->IsShown());
    EXPECT_FALSE(strip.GetViewScheme().showSectors);

    strip.ShowSectorsButton(true);
    EXPECT_TRUE(strip.GetSectorsButton()->IsShown());
    // Showing a button clears its bit: 0x52 without 0x02 is 0x50. The button was pressed all
    // along, so the scheme reports sectors as soon as it is visible.
    EXPECT_EQ(strip.GetHiddenControls(), 0x50u);
    EXPECT_TRUE(strip.GetViewScheme().showSectors);
    // The strip grows by the button's width and a gap of 2 pixels, and the next check wants it to
    // have resized itself without a call from outside.
    EXPECT_EQ(strip.GetEffectiveMinSize().x, narrow.x + strip.GetSectorsButton()->GetSize().x + 2);
    EXPECT_EQ(strip.GetSize(), strip.GetEffectiveMinSize());
    strip.ShowSectorsButton(true); // no change
    EXPECT_EQ(strip.GetHiddenControls(), 0x50u);

    strip.ShowListViewButton(true);
    // 0x50 without the list-view bit 0x40 leaves 0x10.
    EXPECT_EQ(strip.GetHiddenControls(), 0x10u);
    EXPECT_TRUE(strip.GetViewScheme().isListView);

    strip.ShowSectorsButton(false);
    strip.ShowListViewButton(false);
    EXPECT_EQ(strip.GetHiddenControls(), 0x52u);
    EXPECT_EQ(strip.GetEffectiveMinSize(), narrow);
    EXPECT_FALSE(strip.GetViewScheme().showSectors);
}

TEST(ViewSchemeStrip, SplineCurvesFollowTheEllipseOnlyInSplineMode)
{
    StripFixture fixture(0);
    zvkQZRViewSchemePanel& strip = *fixture.strip;
    // A static switch shared by all images and strips. It is turned off again below, both to test
    // that case and because other tests expect it off.
    zvkQZRImage::SetSplineMode(true);
    EXPECT_TRUE(strip.GetViewScheme().showSplineCurves);
    strip.GetEllipseButton()->SetPressed(false);
    EXPECT_FALSE(strip.GetViewScheme().showSplineCurves);
    zvkQZRImage::SetSplineMode(false);
    // The ellipse is pressed again, so only the spline mode can account for the false that
    // follows.
    strip.GetEllipseButton()->SetPressed(true);
    EXPECT_FALSE(strip.GetViewScheme().showSplineCurves);
}

// A real click toggles a button and reports once, with the strip's id and
// the strip; so does a new colouring.
TEST(ViewSchemeStrip, EachButtonAndTheChoiceReportOnce)
{
    StripFixture fixture(0);
    zvkQZRViewSchemePanel& strip = *fixture.strip;
    auto& events = fixture.frame->events;
    // Simulated clicks land at screen positions, so the frame has to be shown first.
    ASSERT_TRUE(showOnScreen(fixture.frame.get(), strip.GetListViewButton()));
    for (zvkAdvancedButton* button : fixture.buttons()) {
        const bool before = button->IsPressed();
        events.clear();
        clickWithMouse(button);
        ASSERT_TRUE(WaitFor([&] { return !events.empty(); })) << button->GetToolTipText();
        // The wait ends at the first event; settling gives a surplus second one time to arrive
        // before the count.
        Settle();
        EXPECT_NE(button->IsPressed(), before);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, zvkEVT_VIEW_SCHEME_CHANGED);
        EXPECT_EQ(events[0].id, stripId);
        EXPECT_EQ(events[0].object, &strip);
    }
    // Each button was clicked once, so every switch is the reverse of its fresh state: noise and
    // capture mode are now on, while ellipse, sectors and list view are off.
    EXPECT_EQ(strip.GetViewScheme(), scheme(0, true, false, false, false, true, false));
    events.clear();
    chooseItem(strip.GetColoringChoice(), 4);
    // Counted without waiting, so the event has to arrive while the choice is being made.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].object, &strip);
    EXPECT_EQ(strip.GetViewScheme().coloringType, 4);
}

TEST(ViewSchemeStrip, EnableAndBackgroundLeaveTheListViewButtonAlone)
{
    StripFixture fixture(0x01);
    zvkQZRViewSchemePanel& strip = *fixture.strip;
    // Read before the strip is coloured, as the value that must survive.
    const wxColour listColour = strip.GetListViewButton()->GetBackgroundColour();
    const wxColour colour(200, 30, 40);
    strip.SetBackgroundColour(colour);
    EXPECT_EQ(strip.GetBackgroundColour(), colour);
    for (zvkAdvancedButton* button : fixture.buttons()) {
        if (button != strip.GetListViewButton()) {
            EXPECT_EQ(button->GetBackgroundColour(), colour);
        }
    }
    EXPECT_EQ(strip.GetListViewButton()->GetBackgroundColour(), listColour);

    strip.Disable();
    // IsThisEnabled reads a window's own flag and leaves out its parents. The strip itself has to
    // stay enabled, since a disabled parent would block the list-view button too.
    for (zvkAdvancedButton* button : fixture.buttons())
        EXPECT_EQ(button->IsThisEnabled(), button == strip.GetListViewButton());
    EXPECT_FALSE(strip.GetColoringChoice()->IsThisEnabled());
    EXPECT_FALSE(strip.GetGroupBox()->IsThisEnabled());
    EXPECT_TRUE(strip.IsThisEnabled());
    strip.Enable(true);
    for (zvkAdvancedButton* button : fixture.buttons())
        EXPECT_TRUE(button->IsThisEnabled());
    EXPECT_TRUE(strip.GetColoringChoice()->IsThisEnabled());
}

TEST(ViewSchemePictures, SixteenSquareWithTheirMaskColourTransparent)
{
    // The mask colour belongs to each picture: PHOTO has a light grey background, the others a
    // white one.
    const struct {
        const char* name;
        wxColour mask;
    } pictures[] = {
        {"SHOW_SECTORS", *wxWHITE}, {"SHOW_ELLIPSE", *wxWHITE},         {"SHOW_NOISE", *wxWHITE},
        {"LIST_VIEW", *wxWHITE},    {"PHOTO", wxColour(192, 192, 192)},
    };
    for (const auto& picture : pictures) {
        const wxBitmap bitmap = zvkLoadMaskedBitmap(picture.name, wxBITMAP_TYPE_BMP_RESOURCE, picture.mask);
        ASSERT_TRUE(bitmap.IsOk()) << picture.name;
        EXPECT_EQ(bitmap.GetSize(), wxSize(16, 16)) << picture.name;
        // A bitmap can load without getting a mask, so the mask is checked here and again after
        // the conversion to an image, which the pixel count relies on.
        ASSERT_NE(bitmap.GetMask(), nullptr) << picture.name;
        // The corners are background, the middle is drawn.
        const wxImage image = bitmap.ConvertToImage();
        ASSERT_TRUE(image.HasMask()) << picture.name;
        int transparent = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                transparent += image.IsTransparent(x, y) ? 1 : 0;
        }
        // Of the 256 pixels, 17 to 223 must be transparent. A mask that matches next to nothing
        // fails the lower bound, and a picture with fewer than 33 drawn pixels fails the upper
        // one.
        EXPECT_GT(transparent, 16) << picture.name;
        EXPECT_LT(transparent, 16 * 16 - 32) << picture.name;
    }
}

/*
 * Drives the image panel with made-up mouse events and checks the image geometry, tool tip,
 * cursors, painted pixels and events sent to the parent. A PanelFixture builds a shown frame, a
 * recording parent and the panel, normally with a generated 320 by 240 still cut into eight
 * sectors. Events go straight to the panel's handler, so their effect can be checked on the next
 * line. The parent stores change events in one list and pointer read-outs in another, in order of
 * arrival. Gestures report on release, so a test that runs several clears the list in between.
 */
#include "foundation/language.h"
#include "foundation/resource.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector_set.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tools/synthetic_stills/still_file.h"
#include "uikit/static_text.h"
#include "uikit/tool_tip.h"
#include "views/image_panel_cursors.h"
#include "views/qzr_image_panel.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/imagbmp.h>
#include <wx/mstream.h>
#include <wx/panel.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Angles are radians in the panel and the sector set, while tool tips and drags work in whole
// degrees.
constexpr double pi = 3.141592653589793;
constexpr double degree = pi / 180;
const wxPoint stillCentre(160, 120);

// Divides the full turn into eight equal sectors of 45°, so sector i runs from 45·i to 45·(i+1)
// degrees. Sector 3 therefore covers 135° to 180°, and it alone has a name, which lets a test tell
// a description that was looked up from a blank one.
zvkQZRSectorSet eightSectors()
{
    zvkQZRSectorSet sectors;
    sectors.Divide(8, 0, zvkTwoPi);
    sectors[3].description = "Heart";
    return sectors;
}

// Goes through a packed DIB in memory, so no file is needed. The centre is put at the middle of
// the 320 by 240 picture, and the expected angles and distances below are counted from there.
zvkQZRImage standardImage()
{
    const std::vector<std::uint8_t> dib = PackedDib(GenerateStill(StandardStill(320, 240)));
    zvkQZRImage image;
    image.FromPackedDIB(dib.data(), dib.size(), false);
    image.SetSectorSet(eightSectors());
    image.SetCenter(stillCentre.x, stillCentre.y, 0);
    return image;
}

// Returns the text of the first static text found among the tip's direct children. The two
// bracketed results keep a missing tool tip apart from one that has no text, so a failed
// comparison shows which it was.
std::string toolTipText(const zvkToolTip* tip)
{
    if (!tip)
        return "(none)";
    for (const wxWindow* child : tip->GetChildren()) {
        if (const auto* text = dynamic_cast<const zvkStaticText*>(child))
            return text->GetText();
    }
    return "(no text)";
}

// Carries the sender's id and object besides the type. With the defaulted comparison a whole list
// can be checked at once: its length, its order and who sent each entry.
struct Notice {
    wxEventType type;
    int id;
    wxObject* object;
    bool operator==(const Notice&) const = default;
};

// A shown frame whose inner panel, the image panel's parent, records what
// the panel tells it.
struct PanelFixture {
    // Builds the windows from the outside in, binds the recorders, shows the frame and only then
    // sets the image. Without an image the panel also keeps the editing state it was constructed
    // with.
    explicit PanelFixture(wxSize client, bool withImage = true)
        : frame(new wxFrame(nullptr, wxID_ANY, "Image", wxPoint(0, 0), client))
    {
        frame->SetClientSize(client);
        parent = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), client);
        panel = new zvkQZRImagePanel(parent);
        panel->SetSize(0, 0, client.x, client.y);
        for (const wxEventType type : {zvkEVT_QZR_IMAGE_CENTER_CHANGED, zvkEVT_QZR_IMAGE_SECTORS_CHANGED,
                                       zvkEVT_QZR_IMAGE_MODIFIED, zvkEVT_QZR_IMAGE_EDIT_MODE}) {
            // Bind learns the class of event from a typed tag. The loop variable is a bare number,
            // so it has to be wrapped before a handler taking wxCommandEvent can be bound.
            parent->Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) {
                notices.push_back({event.GetEventType(), event.GetId(), event.GetEventObject()});
            });
        }
        // Identity is checked here for each read-out, so the tests can look at the values alone.
        // The event is stored as a copy because the original ends with its dispatch.
        parent->Bind(zvkEVT_QZR_IMAGE_MOUSE_MOVE, [this](zvkQZRImageMouseMoveEvent& event) {
            EXPECT_EQ(event.GetId(), panel->GetId());
            EXPECT_EQ(event.GetEventObject(), panel);
            readouts.push_back(event);
        });
        frame->Show();
        // The window system may show and size the frame later than the call. Waiting for the exact
        // client size matters because the mapping between panel and image depends on it. A
        // constructor cannot use the ASSERT macros, hence EXPECT.
        EXPECT_TRUE(WaitFor([&] { return panel->IsShownOnScreen() && panel->GetClientSize() == client; }));
        if (withImage) {
            panel->SetImage(standardImage(), true);
            panel->SetEditable(true, true);
            panel->SetSectorEdgesEditable(true);
        }
    }

    // Builds the event by hand and has it processed before returning. The real pointer does not
    // move, so positions outside the client, such as (-40, 500), can be sent just as well.
    void mouse(wxEventType type, wxPoint at, bool leftDown = false, bool shift = false, bool control = false)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetLeftDown(leftDown);
        event.SetShiftDown(shift);
        event.SetControlDown(control);
        event.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(event);
    }
    // A press and a drag carry the left button as down, while a release carries it as up, as in
    // real mouse events. A drag is thus a motion with the button held; a plain motion goes through
    // mouse().
    void press(wxPoint at, bool control = false) { mouse(wxEVT_LEFT_DOWN, at, true, false, control); }
    void drag(wxPoint to) { mouse(wxEVT_MOTION, to, true); }
    void release(wxPoint at) { mouse(wxEVT_LEFT_UP, at); }

    // In image pixels. It equals the position in the panel only when the client is 320 by 240;
    // with a 640 by 480 client, at() has to convert first.
    wxPoint centre() const { return wxPoint(panel->GetImage().GetCenterX(), panel->GetImage().GetCenterY()); }
    // The panel position of an image pixel.
    wxPoint at(int column, int row) const { return panel->ImageToPanel(column, row); }
    Notice notice(wxEventType type) const { return {type, panel->GetId(), panel}; }

    // Owns the frame. The parent and the panel are child windows, which wxWidgets deletes along
    // with it, so they are kept as plain pointers and must not be deleted here.
    ScopedWindow<wxFrame> frame;
    wxPanel* parent = nullptr;
    zvkQZRImagePanel* panel = nullptr;
    std::vector<Notice> notices;
    std::vector<zvkQZRImageMouseMoveEvent> readouts;
};

// Decodes the raw cursor resources and compares size and hot spot, then asks for the finished
// cursor. The first part checks the data and the second the panel's own lookup, so a failure shows
// which of them broke.
TEST(ImagePanel, CursorsComeFromTheResourcesWithTheirHotSpots)
{
    struct Case {
        const char* name;
        zvkImagePanelCursor cursor;
        int hotX, hotY;
    };
    const Case cases[] = {{"HAND_POINT", zvkImagePanelCursor::HandPoint, 11, 2},
                          {"ROTATION", zvkImagePanelCursor::Rotation, 16, 16},
                          {"ELLIPSE_CHANGE", zvkImagePanelCursor::EllipseChange, 16, 16}};
    for (const Case& c : cases) {
        std::size_t size = 0;
        const void* bytes = zvkLoadResource(c.name, "CURSOR", &size);
        ASSERT_NE(bytes, nullptr) << c.name;
        // The stream reads from the resource's memory in place, so the bytes must stay valid until
        // the image is decoded. Calling the handler directly spares registering it with wxImage.
        wxMemoryInputStream stream(bytes, size);
        wxImage image;
        wxCURHandler handler;
        ASSERT_TRUE(handler.LoadFile(&image, stream, false)) << c.name;
        EXPECT_EQ(image.GetSize(), wxSize(32, 32)) << c.name;
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), c.hotX) << c.name;
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y), c.hotY) << c.name;
        EXPECT_TRUE(zvkGetImagePanelCursor(c.cursor).IsOk()) << c.name;
    }
}

// At double size the corners must meet in both directions: image pixel (319, 239) goes to panel
// pixel (639, 479), where plain doubling would give (638, 478). Otherwise the last row and column
// of the panel could not be reached from the image.
TEST(ImagePanel, MapsTheStillOverTheWholeClient)
{
    PanelFixture big(wxSize(640, 480));
    EXPECT_EQ(big.panel->PanelToImage(639, 479), wxPoint(319, 239));
    EXPECT_EQ(big.panel->ImageToPanel(319, 239), wxPoint(639, 479));
    EXPECT_EQ(big.panel->PanelToImage(1, 1), wxPoint(0, 0));
    EXPECT_EQ(big.panel->ImageToPanel(0, 0), wxPoint(0, 0));
    EXPECT_EQ(big.panel->GetCentreOnScreen(), big.panel->ImageToPanel(160, 120));

    // With the client as large as the image the mapping must change nothing. Most tests below rely
    // on this when they add image offsets to the centre and use the sum as a mouse position.
    PanelFixture same(wxSize(320, 240));
    EXPECT_EQ(same.panel->PanelToImage(17, 200), wxPoint(17, 200));
    EXPECT_EQ(same.panel->GetCentreOnScreen(), stillCentre);
    const wxImage shot = SaveShot(same.frame.get(), "image_panel_320x240");
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(shot.GetSize(), wxSize(320, 240));
}

// Checks both sides of the limit that chooses between moving the centre and turning the scheme.
// The offset (6, 8) is √(36 + 64) = 10 pixels away and rotates; (6, 7) is √85, about 9.2, and
// takes hold of the centre.
TEST(ImagePanel, PressWithinTenPixelsDragsTheCentreFartherRotates)
{
    PanelFixture f(wxSize(320, 240));
    ASSERT_EQ(f.centre(), stillCentre);

    f.press(stillCentre + wxPoint(6, 8)); // exactly 10 pixels away
    EXPECT_EQ(f.centre(), stillCentre);
    f.release(stillCentre + wxPoint(6, 8));
    // A press and release without any motion still ends a rotation gesture, so the pair is sent
    // although no drag took place.
    EXPECT_EQ(f.notices,
              (std::vector<Notice>{f.notice(zvkEVT_QZR_IMAGE_SECTORS_CHANGED), f.notice(zvkEVT_QZR_IMAGE_MODIFIED)}));
    f.notices.clear();

    f.press(stillCentre + wxPoint(6, 7));
    // The centre jumps to the pressed point at once, without waiting for a motion.
    EXPECT_EQ(f.centre(), stillCentre + wxPoint(6, 7));
    EXPECT_EQ(f.panel->GetCentreOnScreen(), stillCentre + wxPoint(6, 7));
    // Tool tips count pixels from one: the centre is now at (166, 127) and is shown as (167, 128).
    EXPECT_EQ(toolTipText(f.panel->GetToolTip()), "Center position: (167, 128)");
    f.drag(wxPoint(-40, 500));
    // Positions outside the picture are held at its edge, each axis by itself: -40 becomes 0 and
    // 500 becomes 239. The next drag tries the two opposite edges.
    EXPECT_EQ(f.centre(), wxPoint(0, 239));
    f.drag(wxPoint(400, -9));
    EXPECT_EQ(f.centre(), wxPoint(319, 0));
    // A lost capture only redraws: the gesture goes on to its release.
    wxMouseCaptureLostEvent lost(f.panel->GetId());
    f.panel->GetEventHandler()->ProcessEvent(lost);
    // Several moves have happened by now, but the parent hears of the new centre only at the
    // release, and once.
    EXPECT_TRUE(f.notices.empty());
    f.release(wxPoint(400, -9));
    EXPECT_EQ(f.notices,
              (std::vector<Notice>{f.notice(zvkEVT_QZR_IMAGE_CENTER_CHANGED), f.notice(zvkEVT_QZR_IMAGE_MODIFIED)}));
    EXPECT_EQ(f.panel->GetToolTip(), nullptr);
    EXPECT_FALSE(f.panel->HasCapture());
}

// Angles start at the upward direction and grow clockwise. A drag from straight above the centre
// to its right is thus a turn of +90°.
TEST(ImagePanel, RotationTurnsTheSchemeInWholeDegrees)
{
    PanelFixture f(wxSize(320, 240));
    const wxPoint above = stillCentre + wxPoint(0, -50);
    f.press(above);
    f.drag(stillCentre + wxPoint(50, 0));
    EXPECT_EQ(toolTipText(f.panel->GetToolTip()), "Rotation angle: 90°");
    EXPECT_NEAR(f.panel->GetImage().GetAttributes().GetAngle(), pi / 2, 1e-12);
    // One pixel left of the start at a height of 50 is a turn of about -1.15°. Rounded to -1° and
    // brought into the range of a full turn, it gives 359°.
    f.drag(above + wxPoint(-1, 0));
    EXPECT_EQ(toolTipText(f.panel->GetToolTip()), "Rotation angle: 359°");
    EXPECT_NEAR(f.panel->GetImage().GetAttributes().GetAngle(), 359 * degree, 1e-12);
    // The sectors turn with the orientation; their own angles stay.
    EXPECT_EQ(f.panel->GetImage().GetAttributes().GetSectorSet().GetSector(3).start, eightSectors().GetSector(3).start);
    // Going back to the starting point does not cancel the gesture; the release below still sends
    // both notices.
    f.drag(above);
    EXPECT_TRUE(f.notices.empty());
    f.release(above);
    EXPECT_EQ(f.notices,
              (std::vector<Notice>{f.notice(zvkEVT_QZR_IMAGE_SECTORS_CHANGED), f.notice(zvkEVT_QZR_IMAGE_MODIFIED)}));
}

// A motion with Shift picks the sector, and the press that follows needs no Shift to take hold of
// its edge. The test runs once with edges editable and once without; in the second run nothing may
// move, and the drag must not turn into a rotation either.
TEST(ImagePanel, ShiftHighlightedSectorMovesOnlyItsNearerEdge)
{
    for (const bool edgesEditable : {true, false}) {
        SCOPED_TRACE(edgesEditable);
        PanelFixture f(wxSize(320, 240));
        f.panel->SetSectorEdgesEditable(edgesEditable);
        // Sector 3 spans 135° .. 180°; this point lies at about 170°.
        const wxPoint nearEnd = stillCentre + wxPoint(10, 59);
        // The point lies about 35° from the start of sector 3 and 10° from its end, so the end is
        // the edge that should follow.
        f.mouse(wxEVT_MOTION, nearEnd, false, true);
        ASSERT_EQ(f.panel->GetHighlightedSector(), 3);
        f.press(nearEnd);
        const wxPoint beyond = stillCentre + wxPoint(-10, 59);
        f.drag(beyond);

        const zvkQZRSectorSet& now = f.panel->GetImage().GetAttributes().GetSectorSet();
        const zvkQZRSectorSet before = eightSectors();
        // The expected turn is taken from the panel's own angles and rounded to whole degrees as
        // in the drag. The two points lie at about 170.4° and 189.6°, so the turn is about 19°;
        // the check for more than 15 makes sure that a real move is being tested.
        const double turn = f.panel->AngleAt(beyond.x, beyond.y) - f.panel->AngleAt(nearEnd.x, nearEnd.y);
        const int degrees = static_cast<int>(std::lround(turn / degree));
        ASSERT_GT(degrees, 15);
        // Compares all eight sectors, since the neighbour must stay as it is. When the end of
        // sector 3 moves to about 199°, sector 4 still starts at 180° and the two overlap.
        for (std::uint32_t i = 0; i < 8; ++i) {
            const bool moved = edgesEditable && i == 3;
            EXPECT_EQ(now.GetSector(i).start, before.GetSector(i).start) << i;
            if (moved)
                EXPECT_NEAR(now.GetSector(i).end, before.GetSector(i).end + degrees * degree, 1e-12);
            else
                EXPECT_EQ(now.GetSector(i).end, before.GetSector(i).end) << i;
        }
        EXPECT_EQ(f.panel->GetImage().GetAttributes().GetAngle(), 0.0);
        if (edgesEditable) {
            // With a turn of 19° the text gives a start of 135°, an end of 199° and a size of 64°.
            const std::string expected = "Start angle: 135° End angle: " + std::to_string(180 + degrees) +
                "° Angular size: " + std::to_string(45 + degrees) + "°";
            EXPECT_EQ(toolTipText(f.panel->GetToolTip()), expected);
        }
        f.release(beyond);
        // The release drops the highlight and sends the pair in both runs, even when the edges
        // were locked and nothing moved.
        EXPECT_EQ(f.panel->GetHighlightedSector(), -1);
        EXPECT_EQ(f.notices,
                  (std::vector<Notice>{f.notice(zvkEVT_QZR_IMAGE_SECTORS_CHANGED),
                                       f.notice(zvkEVT_QZR_IMAGE_MODIFIED)}));
    }
}

// The drag begins on sector 3, and then a set with only sectors 0 and 1 takes its place. The
// remembered index no longer exists, so the next motion must neither use it nor shift the end of
// sector 1, which stays at a full turn.
TEST(ImagePanel, SectorSetReplacedDuringAnEdgeDragMovesNothing)
{
    PanelFixture f(wxSize(320, 240));
    const wxPoint nearEnd = stillCentre + wxPoint(10, 59);
    f.mouse(wxEVT_MOTION, nearEnd, false, true);
    f.press(nearEnd);
    zvkQZRSectorSet two;
    two.Divide(2, 0, zvkTwoPi);
    f.panel->SetSectorSet(two);
    f.drag(stillCentre + wxPoint(-10, 59));
    EXPECT_EQ(f.panel->GetImage().GetAttributes().GetSectorSet().GetCount(), 2u);
    EXPECT_EQ(f.panel->GetImage().GetAttributes().GetSectorSet().GetSector(1).end, zvkTwoPi);
}

// The horizontal distance dragged is added to the first semi-axis, while the unchanged height
// leaves the second at 30. From 50 to 70 pixels gives 40 + 20 = 60.
TEST(ImagePanel, ControlDragResizesTheEllipse)
{
    PanelFixture f(wxSize(320, 240));
    f.panel->SetEllipseSemiaxes(40, 30);
    f.press(stillCentre + wxPoint(50, 2), true);
    f.drag(stillCentre + wxPoint(70, 2));
    EXPECT_EQ(f.panel->GetImage().GetAttributes().GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{60, 30}));
    // Measured from the press again, the pointer moves 50 pixels inwards: 40 - 50 = -10, which
    // must come out as 10 because a semi-axis is not negative.
    f.drag(stillCentre + wxPoint(0, 2));
    EXPECT_EQ(f.panel->GetImage().GetAttributes().GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{10, 30}));
    f.release(stillCentre);
    EXPECT_EQ(f.notices,
              (std::vector<Notice>{f.notice(zvkEVT_QZR_IMAGE_SECTORS_CHANGED), f.notice(zvkEVT_QZR_IMAGE_MODIFIED)}));
}

// The press is about 4 pixels from the centre and would otherwise take hold of it. In capture mode
// it sends one edit-mode notice instead, and the release adds nothing to it.
TEST(ImagePanel, CaptureModePressOnlyReportsTheClick)
{
    PanelFixture f(wxSize(320, 240));
    zvkQZRViewSchemeParameters scheme = *f.panel->GetViewScheme();
    scheme.isCaptureMode = true;
    f.panel->SetViewScheme(scheme);
    f.press(stillCentre + wxPoint(3, 3));
    EXPECT_EQ(f.centre(), stillCentre);
    EXPECT_EQ(f.panel->GetToolTip(), nullptr);
    f.release(stillCentre + wxPoint(3, 3));
    EXPECT_EQ(f.notices, (std::vector<Notice>{f.notice(zvkEVT_QZR_IMAGE_EDIT_MODE)}));
    // Read-outs go on in this mode. The position is given in image pixels counted from zero, so
    // 160 + 3 is 163, unlike in the tool tips.
    f.mouse(wxEVT_MOTION, stillCentre + wxPoint(3, 3));
    ASSERT_EQ(f.readouts.size(), 1u);
    EXPECT_FALSE(f.readouts[0].noPoint);
    EXPECT_EQ(f.readouts[0].x, 163);
}

// Covers buttons that must not start a gesture: a release with no press before it, a right press
// with Shift, a right press while the left button drags, and presses on a panel that is not
// editable.
TEST(ImagePanel, IgnoredPressesAndReleasesChangeNothing)
{
    PanelFixture f(wxSize(320, 240));
    // A release without a press, a right press with Shift.
    f.release(stillCentre + wxPoint(30, 30));
    f.mouse(wxEVT_RIGHT_DOWN, stillCentre + wxPoint(30, 30), false, true);
    EXPECT_EQ(f.panel->GetToolTip(), nullptr);
    f.mouse(wxEVT_RIGHT_UP, stillCentre + wxPoint(30, 30));
    EXPECT_TRUE(f.notices.empty());

    // A right press during a left drag.
    f.press(stillCentre + wxPoint(1, 1));
    f.mouse(wxEVT_RIGHT_DOWN, stillCentre + wxPoint(30, 30));
    // The drag's own tool tip must survive the right press. The centre is at (161, 121), shown as
    // (162, 122).
    EXPECT_EQ(toolTipText(f.panel->GetToolTip()), "Center position: (162, 122)");

    // Nothing on a panel that is not editable.
    PanelFixture locked(wxSize(320, 240));
    locked.panel->SetEditable(false, true);
    locked.press(stillCentre + wxPoint(2, 2));
    locked.mouse(wxEVT_RIGHT_DOWN, stillCentre + wxPoint(30, 30));
    locked.release(stillCentre + wxPoint(2, 2));
    EXPECT_EQ(locked.centre(), stillCentre);
    EXPECT_EQ(locked.panel->GetToolTip(), nullptr);
    EXPECT_TRUE(locked.notices.empty());
}

// Sends six mouse events and expects four read-outs: the two plain motions, the drag and the
// leaving. The press and the release send none. The client is twice the image size, so the values
// also prove that the read-out is in image pixels.
TEST(ImagePanel, ReadOutOfThePixelUnderThePointer)
{
    PanelFixture f(wxSize(640, 480));
    const wxPoint pixel(170, 179);
    f.mouse(wxEVT_MOTION, f.at(pixel.x, pixel.y));
    f.mouse(wxEVT_MOTION, wxPoint(-3, -3));
    // Image pixel (160, 60) is 60 pixels straight above the centre, well past the limit of ten, so
    // this gesture is a rotation.
    f.press(f.at(160, 60));
    f.drag(f.at(200, 60));
    f.release(f.at(200, 60));
    f.mouse(wxEVT_LEAVE_WINDOW, f.at(pixel.x, pixel.y));
    ASSERT_EQ(f.readouts.size(), 4u);

    const zvkQZRImageMouseMoveEvent& inside = f.readouts[0];
    const zvkQZRImage& image = f.panel->GetImage();
    EXPECT_FALSE(inside.noPoint);
    EXPECT_EQ(wxPoint(inside.x, inside.y), pixel);
    EXPECT_EQ(wxPoint(inside.centreX, inside.centreY), stillCentre);
    // The pixel is 10 to the right of the centre and 59 below it. Passing the horizontal offset
    // first and the negated vertical one second gives the angle clockwise from straight up, here
    // about 170.4°.
    EXPECT_NEAR(inside.angle, std::atan2(10.0, -59.0), 1e-12);
    // √(100 + 3481) is about 59.84, and the read-out carries it rounded to a whole number.
    EXPECT_EQ(inside.distance, 60.0); // 59.84
    EXPECT_EQ(inside.sector, 3);
    EXPECT_EQ(inside.sectorDescription, "Heart");
    EXPECT_EQ(inside.intensity, image.GetIntensity(pixel.x, pixel.y, false));
    EXPECT_GT(inside.intensity, 0);

    EXPECT_TRUE(f.readouts[1].noPoint); // left of and above the picture
    EXPECT_EQ(f.readouts[1].sector, -1);
    EXPECT_TRUE(f.readouts[2].noPoint); // during the rotation

    // The leave event names a point inside the picture on purpose: leaving must blank the read-out
    // whatever the position says.
    const zvkQZRImageMouseMoveEvent& cleared = f.readouts[3];
    EXPECT_TRUE(cleared.noPoint); // so that the read-outs blank
    EXPECT_EQ(cleared.x, 0);
    EXPECT_EQ(cleared.centreX, 0);
    EXPECT_EQ(cleared.distance, 0.0);
    EXPECT_EQ(cleared.sector, -1);
    EXPECT_EQ(cleared.sectorDescription, "");
}

// Shift is still held when the pointer leaves, so it is the leaving itself that has to remove the
// highlight.
TEST(ImagePanel, LeavingRemovesTheHighlight)
{
    PanelFixture f(wxSize(320, 240));
    f.mouse(wxEVT_MOTION, stillCentre + wxPoint(10, 59), false, true);
    ASSERT_EQ(f.panel->GetHighlightedSector(), 3);
    f.mouse(wxEVT_LEAVE_WINDOW, stillCentre + wxPoint(10, 59), false, true);
    EXPECT_EQ(f.panel->GetHighlightedSector(), -1);
}

// The first reset brings the geometry to its settled state, whatever it was before. A second one
// then finds nothing to change and must send nothing.
TEST(ImagePanel, RotateAndResetTellOnlyWhatChanged)
{
    PanelFixture f(wxSize(320, 240));
    f.panel->ResetGeometry();
    f.notices.clear();
    f.panel->ResetGeometry();
    EXPECT_TRUE(f.notices.empty());

    const wxPoint settled = f.centre();
    f.panel->SetCenter(100, 50);
    f.panel->Rotate180();
    // A half turn mirrors the centre within the picture: 319 - 100 = 219 and 239 - 50 = 189.
    // Setting the centre and turning are together expected to send a single pair of notices.
    EXPECT_EQ(f.centre(), wxPoint(219, 189));
    EXPECT_EQ(f.notices,
              (std::vector<Notice>{f.notice(zvkEVT_QZR_IMAGE_CENTER_CHANGED), f.notice(zvkEVT_QZR_IMAGE_MODIFIED)}));

    f.panel->Rotate180(); // back upright
    f.panel->ResetGeometry();
    // The cases below start from this state, so the test stops here if the reset does not reach
    // it.
    ASSERT_EQ(f.centre(), settled);

    // Each case disturbs one value and then resets. The list holds the types expected from both
    // steps together: a changed angle also counts as a change of the sectors, while changed
    // semi-axes are reported as a modification only.
    struct Case {
        const char* what;
        void (*change)(zvkQZRImagePanel&);
        std::vector<wxEventType> types;
    };
    const Case cases[] = {
        {"angle",
         [](zvkQZRImagePanel& p) { p.SetOrientation(pi / 4); },
         {zvkEVT_QZR_IMAGE_SECTORS_CHANGED, zvkEVT_QZR_IMAGE_MODIFIED}},
        {"semi-axes", [](zvkQZRImagePanel& p) { p.SetEllipseSemiaxes(17, 13); }, {zvkEVT_QZR_IMAGE_MODIFIED}},
    };
    for (const Case& c : cases) {
        f.notices.clear();
        c.change(*f.panel);
        f.panel->ResetGeometry();
        EXPECT_EQ(f.centre(), settled) << c.what;
        std::vector<Notice> expected;
        for (const wxEventType type : c.types)
            expected.push_back(f.notice(type));
        EXPECT_EQ(f.notices, expected) << c.what;
    }
}

// Sends a press from within the panel's own read-out event, so that one mouse handler is entered
// while another is still running. The inner call has to return without effect; otherwise this
// press, about 4 pixels from the centre, would move it.
TEST(ImagePanel, HandlerEnteredInsideAnotherReturns)
{
    PanelFixture f(wxSize(320, 240));
    bool nested = false;
    // wxWidgets calls the handler bound last first, so this one runs before the fixture's. Skip
    // passes the event on to it, and the flag keeps the press from being sent twice.
    f.parent->Bind(zvkEVT_QZR_IMAGE_MOUSE_MOVE, [&](zvkQZRImageMouseMoveEvent& event) {
        if (!nested) {
            nested = true;
            f.press(stillCentre + wxPoint(3, 3));
        }
        event.Skip();
    });
    f.mouse(wxEVT_MOTION, stillCentre + wxPoint(40, 40));
    EXPECT_TRUE(nested);
    EXPECT_EQ(f.centre(), stillCentre);
    EXPECT_EQ(f.panel->GetToolTip(), nullptr);
    f.release(stillCentre + wxPoint(3, 3));
    // The inner press started no gesture, so the release has nothing to finish.
    EXPECT_TRUE(f.notices.empty());
}

// The client is smaller than the picture here, so a result in the size of the client would show at
// once.
TEST(ImagePanel, ScreenImageHasThePicturesOwnSize)
{
    PanelFixture f(wxSize(100, 75));
    const zvkImage screen = f.panel->GetScreenImage();
    EXPECT_EQ(screen.GetWidth(), 320);
    EXPECT_EQ(screen.GetHeight(), 240);
}

// The colours the point information's marks put into the picture.
std::vector<wxColour> markColours(PanelFixture& f, wxPoint at)
{
    // Draws the picture without marks first, then presses the right button and collects the pixels
    // that differ in the back buffer. The button is left down on return, so the caller can go on
    // to test the release.
    const wxImage plain = f.panel->Draw(nullptr, true).ConvertToImage();
    f.mouse(wxEVT_RIGHT_DOWN, at);
    const wxImage marked = f.panel->GetBackBuffer().ConvertToImage();
    std::vector<wxColour> colours;
    for (int y = 0; y < plain.GetHeight(); ++y) {
        for (int x = 0; x < plain.GetWidth(); ++x) {
            const wxColour c(marked.GetRed(x, y), marked.GetGreen(x, y), marked.GetBlue(x, y));
            if (c != wxColour(plain.GetRed(x, y), plain.GetGreen(x, y), plain.GetBlue(x, y)))
                colours.push_back(c);
        }
    }
    return colours;
}

// The mark's colour depends on the colouring: blue on the inverted image and green on the original
// one. A fresh panel for each case keeps the marks of one out of the other.
TEST(ImagePanel, PointMarksContrastWithThePicture)
{
    struct Case {
        int coloring;
        wxColour mark;
    };
    const Case cases[] = {{zvkQZRColoringTypeInvertedImage, wxColour(0, 0, 255)},
                          {zvkQZRColoringTypeOriginalImage, wxColour(0, 255, 0)}};
    for (const Case& c : cases) {
        PanelFixture f(wxSize(320, 240));
        zvkQZRViewSchemeParameters scheme = *f.panel->GetViewScheme();
        scheme.coloringType = c.coloring;
        f.panel->SetViewScheme(scheme);
        const std::vector<wxColour> colours = markColours(f, stillCentre + wxPoint(-60, -70));
        // Without a minimum the loop below would pass on an empty list, that is, when no marks
        // were drawn at all. Inside the loop ASSERT stops at the first wrong pixel instead of
        // reporting hundreds.
        EXPECT_GT(colours.size(), 20u) << c.coloring;
        for (const wxColour& colour : colours)
            ASSERT_EQ(colour, c.mark) << c.coloring;
        f.mouse(wxEVT_RIGHT_UP, stillCentre);
        EXPECT_EQ(f.panel->GetToolTip(), nullptr);
        // The release wipes the marks.
        const wxImage after = f.panel->GetBackBuffer().ConvertToImage();
        const wxImage plain = f.panel->Draw(nullptr, true).ConvertToImage();
        // Compares all the bytes, three for each of the 320 × 240 pixels, so that not even one
        // marked pixel can remain.
        EXPECT_TRUE(std::equal(after.GetData(), after.GetData() + 3 * 320 * 240, plain.GetData()));
    }
}

// Compares the whole tool tip in both languages. Positions and the sector number count from one,
// so pixel (170, 179) reads (171, 180) and sector 3 reads 4. The semi-axes are set as 40, 30 and
// printed as 30, 40, and the tildes of the description come back as the character U+223C.
TEST(ImagePanel, PointInformationInEnglishAndRussian)
{
    ModalRecorder recorder;
    struct Case {
        int language;
        const char* shot;
        std::string text;
    };
    const Case cases[] = {
        {0, "image_panel_tooltip_en",
         "Point position: (171, 180)\nCenter position: (161, 121)\nEllipse orientation: 0°\n"
         "Ellipse semiaxes: 30, 40\nAngle: 170°\nDistance to center: 60\nPoint intensity: %\n"
         "Sector: 4 (Heart \u223C1\u223C)"},
        {1, "image_panel_tooltip_ru",
         "Положение точки: (171, 180)\nПоложение центра: (161, 121)\nОриентация эллипса: 0°\n"
         "Полуоси эллипса: 30, 40\nУгол: 170°\nРасстояние до центра: 60\nИнтенсивность точки: %\n"
         "Сектор: 4 (Heart \u223C1\u223C)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        ASSERT_TRUE(zvkSetLanguage(c.language));
        PanelFixture f(wxSize(640, 480));
        zvkQZRSectorSet sectors = eightSectors();
        sectors[3].description = "Heart ~1~";
        f.panel->SetSectorSet(sectors);
        f.panel->SetEllipseSemiaxes(40, 30);
        f.mouse(wxEVT_RIGHT_DOWN, f.at(170, 179));
        std::string expected = c.text;
        // The intensity depends on the generated still, so the text holds a percent sign that is
        // replaced by the value read from the image.
        expected.replace(expected.find('%'), 1, std::to_string(f.panel->GetImage().GetIntensity(170, 179, false)));
        EXPECT_EQ(toolTipText(f.panel->GetToolTip()), expected);
        ASSERT_TRUE(WaitFor([&] { return f.panel->GetToolTip()->IsShownOnScreen(); }));
        EXPECT_TRUE(SaveShot(f.panel->GetToolTip(), c.shot).IsOk());
    }
    // The language is shared by the whole program, so English is put back for the tests that
    // follow. After that, each dialog recorded on the way counts as a failure, with its text in
    // the message.
    zvkSetLanguage(0);
    for (const zvkModalRequest& request : recorder.requests)
        ADD_FAILURE() << request.kind << ": " << request.text;
}

// The first shot is taken with the right button still down, so that the ellipse, the highlighted
// sector and the point information are on screen together. The second panel has no image and shows
// a message on its background.
TEST(ImagePanel, ScreenshotsOfTheOverlaysAndTheEmptyPicture)
{
    PanelFixture f(wxSize(640, 480));
    f.panel->SetEllipseSemiaxes(60, 45);
    f.panel->SetOrientation(20 * degree);
    f.mouse(wxEVT_MOTION, f.at(120, 200), false, true);
    ASSERT_GE(f.panel->GetHighlightedSector(), 0);
    f.mouse(wxEVT_RIGHT_DOWN, f.at(60, 40));
    EXPECT_TRUE(SaveShot(f.frame.get(), "image_panel_640x480_overlays").IsOk());
    f.mouse(wxEVT_RIGHT_UP, f.at(60, 40));

    PanelFixture empty(wxSize(320, 240), false);
    const wxBitmap picture = empty.panel->Draw(nullptr, false);
    EXPECT_EQ(picture.GetSize(), wxSize(320, 240));
    EXPECT_EQ(picture.ConvertToImage().GetRed(5, 5), empty.panel->GetBackgroundColour().Red());
    wxImage shot;
    // A window that is not painted yet can come out black, so the shot is repeated until its
    // corner has some red in it.
    EXPECT_TRUE(WaitFor([&] {
        shot = SaveShot(empty.frame.get(), "image_panel_empty");
        return shot.IsOk() && shot.GetRed(5, 5) != 0;
    }));
    ASSERT_TRUE(shot.IsOk());
    // Black text in the middle of a plain picture.
    bool dark = false;
    // Looks along the middle row, 120 of 240, for at least one dark pixel. That proves the
    // presence of text without depending on its font or wording.
    for (int x = 100; x < 220; ++x)
        dark = dark || (shot.GetRed(x, 120) < 80 && shot.GetGreen(x, 120) < 80);
    EXPECT_TRUE(dark);
    EXPECT_EQ(shot.GetRed(5, 5), empty.panel->GetBackgroundColour().Red());
}

// A client of zero width gives no scale between panel and image. Drawing must return an invalid
// bitmap, and the mouse events must neither send anything nor move the centre.
TEST(ImagePanel, ClientWithoutAreaPaintsNothingAndIgnoresTheMouse)
{
    PanelFixture f(wxSize(320, 240));
    f.panel->SetSize(0, 0, 0, 240);
    ASSERT_TRUE(WaitFor([&] { return f.panel->GetClientSize().x == 0; }));
    EXPECT_FALSE(f.panel->Draw(nullptr, true).IsOk());
    f.press(wxPoint(0, 120));
    f.mouse(wxEVT_MOTION, wxPoint(0, 120));
    f.release(wxPoint(0, 120));
    EXPECT_TRUE(f.notices.empty());
    EXPECT_TRUE(f.readouts.empty());
    EXPECT_EQ(f.centre(), stillCentre);
}

} // namespace

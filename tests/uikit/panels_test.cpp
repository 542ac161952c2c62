/*
 * Checks the colours, outline and mouse forwarding of the plain panel, the fitting panel's
 * arithmetic for placing a child at an aspect ratio, and the layout and drawing of the static
 * bitmap. Geometry is compared as exact rectangles, while drawing is checked by single pixels of a
 * screenshot of the parent. The mouse tests hand an event straight to the panel's handler and
 * record what reaches the parent.
 */
#include "uikit/fitting_panel.h"
#include "uikit/panel.h"
#include "uikit/static_bitmap.h"

#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

namespace {

wxColour pixel(const wxImage& image, const wxPoint& point)
{
    return wxColour(image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y), image.GetBlue(point.x, point.y));
}

wxBitmap filledBitmap(int width, int height, const wxColour& colour)
{
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    return bitmap;
}

// Counts the layouts that reach the panel's own content.
class CountingBitmap : public zvkStaticBitmap {
public:
    using zvkStaticBitmap::zvkStaticBitmap;
    // Number of PlaceContent calls. The test sets it to 0 once the layouts caused by showing the
    // window are over.
    int placed = 0;
    wxRect lastPlaced;

protected:
    // Passes the call on after recording it, so the picture is still placed and appears in the
    // screenshots.
    void PlaceContent(int x, int y, int width, int height) override
    {
        ++placed;
        lastPlaced = wxRect(x, y, width, height);
        zvkStaticBitmap::PlaceContent(x, y, width, height);
    }
};

} // namespace

TEST(Panel, TakesTheColoursOfAnyParentButAFrame)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Colours"));
    auto* plain = new wxPanel(frame.get());
    auto* onFrame = new zvkPanel(frame.get());
    EXPECT_EQ(onFrame->GetBackgroundColour(), plain->GetBackgroundColour());
    EXPECT_EQ(onFrame->GetForegroundColour(), plain->GetForegroundColour());

    plain->SetBackgroundColour(wxColour(10, 20, 30));
    plain->SetForegroundColour(wxColour(200, 210, 220));
    auto* onPanel = new zvkPanel(plain);
    EXPECT_EQ(onPanel->GetBackgroundColour(), wxColour(10, 20, 30));
    EXPECT_EQ(onPanel->GetForegroundColour(), wxColour(200, 210, 220));
}

TEST(Panel, ACardsCornersShowTheParentsColour)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Card", wxPoint(0, 0), wxSize(240, 180)));
    auto* parent = new zvkPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(240, 180));
    parent->SetBackgroundColour(wxColour(0, 0, 160));
    auto* card = new zvkPanel(parent, wxID_ANY, wxPoint(20, 20), wxSize(200, 140));
    card->SetBackgroundColour(*wxWHITE);
    card->drawFrame = true;
    card->frameRadius = 12;
    card->framePen = wxPen(*wxBLACK, 1);
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return card->IsShownOnScreen(); }));

    const wxImage shot = SaveShot(parent, "panel_card");
    ASSERT_TRUE(shot.IsOk());
    // The card covers x 20 to 219 and y 20 to 159. With a radius of 12 its corner pixels lie
    // outside the rounded outline, so the parent's blue must show there and not the card's white.
    for (const wxPoint corner : {wxPoint(20, 20), wxPoint(219, 20), wxPoint(20, 159), wxPoint(219, 159)})
        EXPECT_EQ(pixel(shot, corner), wxColour(0, 0, 160)) << corner.x << "," << corner.y;
    EXPECT_EQ(pixel(shot, wxPoint(120, 90)), *wxWHITE);
    EXPECT_EQ(pixel(shot, wxPoint(10, 10)), wxColour(0, 0, 160));
    const wxColour edge = pixel(shot, wxPoint(120, 20));
    // The channels must average below 128, which leaves room for a smoothed black line; the card's
    // white would add up to 765.
    EXPECT_LT(edge.Red() + edge.Green() + edge.Blue(), 3 * 128) << "the outline";
}

TEST(Panel, ForwardsMouseEventsUnchangedOnlyWhenAsked)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Mouse"));
    auto* parent = new wxPanel(frame.get());
    auto* panel = new zvkPanel(parent, wxID_ANY, wxPoint(30, 40), wxSize(50, 50));
    int received = 0;
    wxPoint seen;
    parent->Bind(wxEVT_RIGHT_DOWN, [&](wxMouseEvent& event) {
        ++received;
        seen = event.GetPosition();
    });
    wxMouseEvent event(wxEVT_RIGHT_DOWN);
    event.SetPosition(wxPoint(5, 6));
    // wxWidgets does not pass mouse events up to parents by itself, so the parent sees nothing
    // until forwardMouse is set.
    panel->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(received, 0);

    panel->forwardMouse = true;
    panel->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(received, 1);
    // The panel lies at (30, 40), but that offset is not added.
    EXPECT_EQ(seen, wxPoint(5, 6)) << "the panel's own coordinates";
}

TEST(FittingPanel, PlacesItsChildAtTheAspectAndFollowsItsSize)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Fitting", wxPoint(0, 0), wxSize(500, 500)));
    auto* fitting = new zvkFittingPanel(frame.get(), zvkFitCentreHorizontal | zvkFitCentreVertical);
    fitting->SetSize(400, 200);
    auto* child = new wxPanel(fitting);
    fitting->SetChild(child);
    fitting->SetAspectRatio(4, 3);
    // A height of 200 at 4:3 gives a width of 266.67, rounded to 267, and (400 - 267) / 2 leaves
    // 66 at the left.
    EXPECT_EQ(child->GetRect(), wxRect(66, 0, 267, 200));

    // A ratio with a zero or negative part is ignored as a whole, so 4:3 stays.
    fitting->SetAspectRatio(0, 3);
    fitting->SetAspectRatio(4, -1);
    EXPECT_EQ(fitting->GetAspectWidth(), 4);
    EXPECT_EQ(fitting->GetAspectHeight(), 3);

    fitting->SetSize(400, 400);
    EXPECT_TRUE(WaitFor([&] { return child->GetRect() == wxRect(0, 50, 400, 300); }));

    fitting->SetOuterMargins(10, 10, 10, 10);
    // The margins leave 380 x 380. The child is 380 * 3 / 4 = 285 high and starts at 10 + (380 -
    // 285) / 2 = 57. With no minimum set, the best size is the ratio itself, 4 x 3, plus 20 for
    // the margins.
    EXPECT_EQ(child->GetRect(), wxRect(10, 57, 380, 285));
    EXPECT_EQ(fitting->GetBestSize(), wxSize(24, 23));
    fitting->minWidth = 60;
    fitting->minHeight = 45;
    // The two minimums are plain fields, so the cached best size has to be dropped by hand. They
    // leave out the margins: 60 x 45 becomes 80 x 65, and a height of 64 leaves only 44 inside,
    // which is below 45 and gives width 0.
    fitting->InvalidateBestSize();
    EXPECT_EQ(fitting->GetMinWidth(), 80);
    EXPECT_EQ(fitting->GetWidthForHeight(20 + 44), 0);
    EXPECT_EQ(fitting->GetBestSize(), wxSize(80, 65));
}

TEST(FittingPanel, MouseEventsReachTheParentInItsCoordinates)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Fitting mouse", wxPoint(0, 0), wxSize(300, 300)));
    auto* parent = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(300, 300));
    auto* fitting = new zvkFittingPanel(parent, 0, wxID_ANY, wxPoint(30, 40), wxSize(100, 100));
    frame->Show();
    // Until the panel has been placed at its offset, both windows may report the same screen
    // position.
    ASSERT_TRUE(WaitFor([&] { return fitting->GetScreenPosition() != parent->GetScreenPosition(); }));
    wxPoint seen;
    parent->Bind(wxEVT_LEFT_UP, [&](wxMouseEvent& event) { seen = event.GetPosition(); });
    wxMouseEvent event(wxEVT_LEFT_UP);
    event.SetPosition(wxPoint(5, 6));
    fitting->GetEventHandler()->ProcessEvent(event);
    // Unlike zvkPanel, this panel adds its own position: (30 + 5, 40 + 6).
    EXPECT_EQ(seen, wxPoint(35, 46));
}

TEST(StaticBitmap, APictureOfTheSameSizeKeepsTheLayout)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Bitmap", wxPoint(0, 0), wxSize(200, 200)));
    auto* parent = new zvkPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(200, 200));
    parent->SetBackgroundColour(*wxWHITE);
    auto* bitmap = new CountingBitmap(parent, zvkFitNaturalSize | zvkFitCentreHorizontal | zvkFitCentreVertical,
                                      wxID_ANY, wxPoint(0, 0), wxSize(100, 100));
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return bitmap->IsShownOnScreen(); }));
    Settle();
    bitmap->placed = 0;

    bitmap->SetBitmap(filledBitmap(32, 32, *wxRED));
    EXPECT_EQ(bitmap->placed, 1);
    // (100 - 32) / 2 = 34 on both axes, so the picture covers 34 to 65 and x = 30 further down
    // lies outside it. The 64 pixel wide picture starts at 18.
    EXPECT_EQ(bitmap->lastPlaced, wxRect(34, 34, 32, 32));
    EXPECT_EQ(pixel(SaveShot(parent, "static_bitmap_red"), wxPoint(50, 50)), *wxRED);

    bitmap->SetBitmap(filledBitmap(32, 32, *wxGREEN));
    EXPECT_EQ(bitmap->placed, 1) << "no new layout";
    const wxImage green = SaveShot(parent, "static_bitmap_green");
    EXPECT_EQ(pixel(green, wxPoint(50, 50)), *wxGREEN);
    EXPECT_EQ(pixel(green, wxPoint(30, 50)), *wxWHITE);

    bitmap->SetBitmap(filledBitmap(64, 32, *wxBLUE));
    EXPECT_EQ(bitmap->placed, 2);
    EXPECT_EQ(bitmap->lastPlaced, wxRect(18, 34, 64, 32));

    bitmap->SetBitmap(wxBitmap());
    EXPECT_EQ(pixel(SaveShot(parent, "static_bitmap_cleared"), wxPoint(50, 50)), *wxWHITE);
}

TEST(StaticBitmap, ATooSmallPanelShowsNoPicture)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Tiny"));
    auto* bitmap = new zvkStaticBitmap(frame.get(), 0, wxID_ANY, wxPoint(0, 0), wxSize(1, 1));
    // Scaled to a width of 1, this picture would be 2 / 400 of a pixel high, and the later one
    // meets a panel with no area at all. Both calls have to cope with that.
    bitmap->SetBitmap(filledBitmap(400, 2, *wxRED));
    bitmap->SetSize(0, 0);
    bitmap->SetBitmap(filledBitmap(2, 400, *wxRED));
    EXPECT_FALSE(bitmap->AcceptsFocus());
}

/*
 * Exercises a splash window that lives on the heap and is reached through a current pointer. It
 * goes away when its time is up, when CloseCurrent is called, or when another splash or a message
 * dialog takes its place. Show with a time starts a timer whose ticks count the splash down,
 * except while reported progress is unfinished. The tests never delete a splash themselves but end
 * with none current, since one left open would still be there for the next test. Some send ticks
 * by hand instead of waiting, and others compare captured pixels with the picture.
 */
#include "uikit/headband.h"

#include "tests/support/gui_test.h"
#include "uikit/message_dialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <cstdlib>

namespace {

// A picture a start-up could show: a band of colour with the program's name.
wxBitmap splashPicture()
{
    wxBitmap bitmap(360, 180, 24);
    wxMemoryDC dc(bitmap);
    dc.GradientFillLinear(wxRect(0, 0, 360, 180), wxColour(250, 195, 97), wxColour(170, 90, 20), wxDOWN);
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFontInfo(28).Bold());
    dc.DrawLabel("Rostrix", wxRect(0, 0, 360, 150), wxALIGN_CENTER);
    dc.SetFont(wxFontInfo(10));
    dc.DrawLabel("starting...", wxRect(0, 120, 360, 50), wxALIGN_CENTER);
    // Takes the bitmap out of the DC, so that the drawing is complete and the bitmap is free for
    // use elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// Hands the splash a timer event directly, so that ticks can be counted without real time passing.
// The splash must have been shown with a time, because its timer is dereferenced here, and it may
// be gone when this returns.
void tick(zvkHeadband* splash)
{
    wxTimerEvent event(*splash->GetTimer());
    splash->ProcessEvent(event);
}

bool near(const wxImage& image, wxPoint at, const wxColour& colour)
{
    // Each channel may be off by 3, so 250 matches 247 to 253, which leaves room for small
    // rounding differences.
    const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    return close(image.GetRed(at.x, at.y), colour.Red()) && close(image.GetGreen(at.x, at.y), colour.Green()) &&
        close(image.GetBlue(at.x, at.y), colour.Blue());
}

wxColour colourAt(const wxImage& image, wxPoint at)
{
    return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
}

} // namespace

TEST(Headband, ShownForASecondClosesAtTheTenthTick)
{
    auto* splash = new zvkHeadband(splashPicture());
    splash->Show(1000);
    ASSERT_EQ(zvkHeadband::GetCurrent(), splash);
    ASSERT_NE(splash->GetTimer(), nullptr);
    EXPECT_EQ(splash->GetTimer()->GetId(), 7175);
    EXPECT_EQ(splash->GetTimer()->GetInterval(), 100);
    EXPECT_TRUE(splash->GetFrame()->IsShown());
    // A weak reference turns null when the frame is destroyed, so it can still be asked after the
    // last tick, when the splash cannot.
    wxWeakRef<wxFrame> frame(splash->GetFrame());

    // Nine ticks of 100 make 900, short of the 1000 asked for; the tenth completes it. No event
    // loop runs in between, so the real timer adds no ticks.
    for (int i = 1; i < 10; ++i) {
        tick(splash);
        ASSERT_EQ(zvkHeadband::GetCurrent(), splash) << "after tick " << i;
    }
    tick(splash);
    EXPECT_EQ(zvkHeadband::GetCurrent(), nullptr);
    EXPECT_TRUE(WaitFor([&] { return !frame; })) << "the frame goes with the splash";
}

TEST(Headband, ItsOwnTimerClosesIt)
{
    auto* splash = new zvkHeadband(splashPicture());
    splash->Show(300);
    EXPECT_TRUE(WaitFor([] { return zvkHeadband::GetCurrent() == nullptr; }, 5000));
}

TEST(Headband, WithoutATimeItStaysUntilClosed)
{
    auto* splash = new zvkHeadband(splashPicture());
    splash->Show(0);
    EXPECT_EQ(splash->GetTimer(), nullptr);
    Settle();
    EXPECT_EQ(zvkHeadband::GetCurrent(), splash);
    EXPECT_TRUE(splash->GetFrame()->IsShown());
    zvkHeadband::CloseCurrent();
    EXPECT_EQ(zvkHeadband::GetCurrent(), nullptr);
}

TEST(Headband, ASecondSplashDeletesTheFirst)
{
    auto* first = new zvkHeadband(splashPicture());
    wxWeakRef<zvkHeadband> firstAlive(first);
    first->Show(1000);
    auto* second = new zvkHeadband(splashPicture());
    second->Show(0);
    // From here on first must not be used; only the weak reference can tell that it is gone.
    EXPECT_FALSE(firstAlive);
    EXPECT_EQ(zvkHeadband::GetCurrent(), second);
    // Showing the current one again only shows it.
    second->Show(0);
    EXPECT_EQ(zvkHeadband::GetCurrent(), second);
    zvkHeadband::CloseCurrent();
}

TEST(Headband, ClosingRepaintsTheTopWindowOnlyWhenASplashWasOpen)
{
    ScopedWindow<wxFrame> top(new wxFrame(nullptr, wxID_ANY, "Top", wxPoint(0, 0), wxSize(300, 200)));
    int paints = 0;
    top->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        // A paint handler has to create a wxPaintDC even if it draws nothing, since on some
        // platforms the window otherwise stays invalid and paint events keep coming, which would
        // spoil the count.
        wxPaintDC dc(top.get());
        ++paints;
    });
    wxTheApp->SetTopWindow(top.get());
    top->Show();
    ASSERT_TRUE(WaitFor([&] { return paints > 0; }));
    // Lets paints left over from showing the window run out, so that they are not put down to the
    // closing.
    Settle();

    paints = 0;
    zvkHeadband::CloseCurrent();
    Settle();
    EXPECT_EQ(paints, 0) << "no splash, nothing to repaint";

    (new zvkHeadband(splashPicture()))->Show(0);
    Settle();
    // Reset only once the splash is up, so that paints caused by its appearance do not count.
    paints = 0;
    zvkHeadband::CloseCurrent();
    EXPECT_TRUE(WaitFor([&] { return paints > 0; }));
}

TEST(Headband, TheFrameHoldsExactlyThePictureInTheMiddleOfTheScreen)
{
    const wxBitmap picture = splashPicture();
    auto* splash = new zvkHeadband(picture);
    splash->Show(0);
    wxFrame* frame = splash->GetFrame();
    EXPECT_EQ(frame->GetClientSize(), picture.GetSize());
    EXPECT_TRUE(frame->HasFlag(wxSTAY_ON_TOP));
    EXPECT_TRUE(frame->HasFlag(wxFRAME_NO_TASKBAR));
    EXPECT_FALSE(frame->HasFlag(wxCAPTION));

    const wxRect screen = wxDisplay(0u).GetClientArea();
    const wxRect placed = frame->GetScreenRect();
    // Halving whole numbers can drop half a pixel on either side, so the centres may differ by 1.
    // On a screen 1920 wide that starts at 0, a frame 360 wide belongs at 780.
    EXPECT_NEAR(placed.x + placed.width / 2, screen.x + screen.width / 2, 1);
    EXPECT_NEAR(placed.y + placed.height / 2, screen.y + screen.height / 2, 1);

    const wxImage shot = SaveShot(frame, "splash");
    ASSERT_TRUE(shot.IsOk());
    // The shot covers the whole frame, so the client area's origin is added to get from a point in
    // the picture to one in the shot.
    const wxPoint inside = frame->GetClientAreaOrigin() + wxPoint(5, 5);
    const wxImage expected = picture.ConvertToImage();
    EXPECT_NEAR(shot.GetRed(inside.x, inside.y), expected.GetRed(5, 5), 2);
    EXPECT_NEAR(shot.GetGreen(inside.x, inside.y), expected.GetGreen(5, 5), 2);
    zvkHeadband::CloseCurrent();
}

TEST(Headband, AMessageDialogClosesIt)
{
    (new zvkHeadband(splashPicture()))->Show(0);
    ASSERT_NE(zvkHeadband::GetCurrent(), nullptr);
    // The dialog is constructed but never shown, so its construction alone has to close the
    // splash.
    ScopedWindow<zvkMessageDialog> dialog(new zvkMessageDialog(nullptr, "Notice", 0, "Caption"));
    EXPECT_EQ(zvkHeadband::GetCurrent(), nullptr);
}

TEST(Headband, ShowPaintsThePictureOnTheScreenBeforeItReturns)
{
    const wxImage picture = splashPicture().ConvertToImage();
    auto* splash = new zvkHeadband(splashPicture());
    splash->Show(0);
    // No event loop runs here, as in a start-up at work.
    const wxImage screen = GrabOnScreen(splash->GetFrame());
    ASSERT_TRUE(screen.IsOk());
    SaveScreenshot(screen, "splash_on_screen");
    const wxPoint origin = splash->GetFrame()->GetClientAreaOrigin();
    // The gradient runs downwards, so these heights differ in colour and a plain fill would not
    // match all three.
    for (const wxPoint at : {wxPoint(5, 5), wxPoint(300, 40), wxPoint(350, 170)})
        EXPECT_TRUE(near(screen, origin + at, colourAt(picture, at))) << at.x << "," << at.y;
    zvkHeadband::CloseCurrent();
}

TEST(Headband, ProgressIsDrawnOverTheFootAndHoldsTheCountdownUntilDone)
{
    const wxImage picture = splashPicture().ConvertToImage();
    auto* splash = new zvkHeadband(splashPicture());
    splash->Show(1000);
    splash->ShowProgress("Loading 3 / 10", 3, 10);
    EXPECT_EQ(splash->GetProgressDone(), 3u);
    EXPECT_EQ(splash->GetProgressTotal(), 10u);

    const wxImage screen = GrabOnScreen(splash->GetFrame());
    ASSERT_TRUE(screen.IsOk());
    SaveScreenshot(screen, "splash_progress");
    // The bar spans the picture less 20 pixels a side, 7 high, 20 above the
    // foot; three tenths of it are filled in the colour of its outline.
    const wxPoint origin = splash->GetFrame()->GetClientAreaOrigin();
    // In a picture of 360 by 180 the bar runs from x 20 to 340 and from y 153 to 159, so this
    // point lies on its top edge. Three tenths of 320 are 96, which puts the end of the filling
    // near x 116, between the two points below.
    const wxColour outline = colourAt(screen, origin + wxPoint(200, 153));
    const wxPoint filled(60, 156);
    const wxPoint empty(250, 156);
    EXPECT_TRUE(near(screen, origin + filled, outline));
    // Needed beside the check above: with no bar at all, rows 153 and 156 of the gradient would be
    // alike enough to pass it.
    EXPECT_FALSE(near(screen, origin + filled, colourAt(picture, filled)));
    EXPECT_TRUE(near(screen, origin + empty, colourAt(picture, empty)));
    EXPECT_TRUE(near(screen, origin + wxPoint(5, 5), colourAt(picture, wxPoint(5, 5))));

    // Thirty ticks are three times what the splash was given. The condition also keeps tick from
    // touching a splash that has closed, should the countdown go on after all.
    for (int i = 0; i < 30 && zvkHeadband::GetCurrent() == splash; ++i)
        tick(splash);
    EXPECT_EQ(zvkHeadband::GetCurrent(), splash) << "a start-up at work keeps its splash";
    splash->ShowProgress("Loading 10 / 10", 10, 10);
    // With all 10 of 10 done the ticks count again, and the ten that make up the full time must be
    // enough to close it.
    for (int i = 0; i < 10 && zvkHeadband::GetCurrent() == splash; ++i)
        tick(splash);
    EXPECT_EQ(zvkHeadband::GetCurrent(), nullptr);
}

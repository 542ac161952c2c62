/*
 * Checks that the throttle holds back the painting of a panel and its child until a step finds the
 * interval over or the throttle is destroyed. The counter in the child's paint handler shows when
 * painting gets through.
 */
#include "uikit/paint_throttle.h"

#include "tests/support/gui_test.h"
#include "uikit/window_housekeeping.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <chrono>

TEST(PaintThrottle, TheWindowPaintsOnlyOnceTheIntervalHasPassedAndWhenTheJobEnds)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Throttle", wxPoint(0, 0), wxSize(200, 200)));
    auto* panel = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(200, 200));
    auto* child = new wxPanel(panel, wxID_ANY, wxPoint(10, 10), wxSize(50, 50));
    int paints = 0;
    child->Bind(wxEVT_PAINT, [&paints, child](wxPaintEvent&) {
        wxPaintDC dc(child);
        ++paints;
    });
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return paints > 0; }));

    {
        // An hour does not pass within the test, so only the end of this block can release the
        // paint.
        zvkPaintThrottle throttle(panel, std::chrono::hours(1));
        paints = 0;
        zvkRedrawWindow(child, true);
        Settle();
        throttle.Step();
        EXPECT_EQ(paints, 0);
        EXPECT_TRUE(child->IsFrozen());
    }
    EXPECT_FALSE(panel->IsFrozen());
    EXPECT_FALSE(child->IsFrozen());
    EXPECT_TRUE(WaitFor([&] { return paints > 0; }));

    // A step once the interval has passed paints at once and freezes again.
    zvkPaintThrottle throttle(panel, std::chrono::steady_clock::duration::zero());
    paints = 0;
    child->Refresh(false);
    throttle.Step();
    // No events are processed after the step, so the paint must happen within Step itself.
    EXPECT_GT(paints, 0);
    EXPECT_TRUE(child->IsFrozen());
}

#include "uikit/paint_throttle.h"

#include "tests/support/gui_test.h"
#include "uikit/window_housekeeping.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <chrono>

namespace {

// A child of the panel that counts its paintings.
struct CountedChild {
    explicit CountedChild(wxWindow* parent, const wxPoint& position)
        : window(new wxPanel(parent, wxID_ANY, position, wxSize(50, 50)))
    {
        window->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(window);
            ++paints;
        });
    }
    wxPanel* window;
    int paints = 0;
};

} // namespace

TEST(PaintThrottle, HeldWindowsPaintOnlyOnceTheIntervalHasPassedAndWhenTheJobEnds)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Throttle", wxPoint(0, 0), wxSize(200, 200)));
    auto* panel = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(200, 200));
    CountedChild child(panel, wxPoint(10, 10));
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return child.paints > 0; }));

    {
        zvkPaintThrottle throttle(panel, std::chrono::hours(1));
        throttle.Hold(child.window);
        child.paints = 0;
        zvkRedrawWindow(child.window, true);
        Settle();
        throttle.Step();
        EXPECT_EQ(child.paints, 0);
        EXPECT_TRUE(child.window->IsFrozen());
        // The area itself is not held.
        EXPECT_FALSE(panel->IsFrozen());
    }
    EXPECT_FALSE(child.window->IsFrozen());
    EXPECT_TRUE(WaitFor([&] { return child.paints > 0; }));

    // A step once the interval has passed paints at once and freezes again.
    zvkPaintThrottle throttle(panel, std::chrono::steady_clock::duration::zero());
    throttle.Hold(child.window);
    child.paints = 0;
    child.window->Refresh(false);
    throttle.Step();
    EXPECT_GT(child.paints, 0);
    EXPECT_TRUE(child.window->IsFrozen());
}

TEST(PaintThrottle, HiddenWindowsStayFrozenAndDestroyedOnesAreLetGo)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Throttle", wxPoint(0, 0), wxSize(200, 200)));
    auto* panel = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(200, 200));
    CountedChild shown(panel, wxPoint(10, 10));
    CountedChild hidden(panel, wxPoint(70, 10));
    auto* destroyed = new wxPanel(panel, wxID_ANY, wxPoint(130, 10), wxSize(50, 50));
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return shown.paints > 0 && hidden.paints > 0; }));

    {
        zvkPaintThrottle throttle(panel, std::chrono::steady_clock::duration::zero());
        for (wxWindow* window : {static_cast<wxWindow*>(shown.window), static_cast<wxWindow*>(hidden.window),
                                 static_cast<wxWindow*>(destroyed)})
            throttle.Hold(window);
        hidden.window->Hide();
        destroyed->Destroy();
        shown.paints = 0;
        shown.window->Refresh(false);
        throttle.Step();
        EXPECT_GT(shown.paints, 0);
        EXPECT_TRUE(shown.window->IsFrozen());
        EXPECT_TRUE(hidden.window->IsFrozen());
    }
    EXPECT_FALSE(shown.window->IsFrozen());
    EXPECT_FALSE(hidden.window->IsFrozen());
}

/*
 * Checks free-standing window helpers against small trees of real windows: choosing a dialog's
 * parent, passing mouse events upwards, forcing a repaint, changing sizer borders and running
 * pending events. ScopedWindow holds the top-level windows, while panels and buttons belong to
 * their wxWidgets parents and are created with plain new. Placement and painting happen some time
 * after Show, so the tests that depend on them wait before they act.
 */
#include "uikit/window_housekeeping.h"

#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

TEST(WindowHousekeeping, DialogParentIsTheNearestTopLevelWindow)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Top"));
    ScopedWindow<wxDialog> dialog(new wxDialog(frame.get(), wxID_ANY, "Dialog"));
    auto* panel = new wxPanel(dialog.get());
    auto* button = new wxButton(panel, wxID_ANY, "Button");
    // A null window has no ancestors to search, so the answer falls back to the application's top
    // window, which is fixed here to make it predictable.
    wxTheApp->SetTopWindow(frame.get());

    EXPECT_EQ(zvkGetDialogParent(button), dialog.get());
    EXPECT_EQ(zvkGetDialogParent(panel), dialog.get());
    EXPECT_EQ(zvkGetDialogParent(dialog.get()), dialog.get());
    EXPECT_EQ(zvkGetDialogParent(nullptr), frame.get());
}

TEST(WindowHousekeeping, ForwardedMouseEventsGetTheParentsCoordinates)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Forward", wxPoint(0, 0), wxSize(200, 200)));
    auto* parent = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(200, 200));
    auto* child = new wxPanel(parent, wxID_ANY, wxPoint(30, 40), wxSize(50, 50));
    frame->Show();
    // The child lies at 30, 40 inside its parent, so a screen position other than the origin tells
    // that it has been placed.
    ASSERT_TRUE(WaitFor([&] { return child->IsShownOnScreen() && child->GetScreenPosition() != wxPoint(0, 0); }));

    wxMouseEvent event(wxEVT_LEFT_DOWN);
    event.SetPosition(wxPoint(5, 6));
    EXPECT_FALSE(zvkForwardMouseEventToParent(child, event)) << "nobody handles it yet";

    wxPoint seen;
    parent->Bind(wxEVT_LEFT_DOWN, [&seen](wxMouseEvent& e) { seen = e.GetPosition(); });
    // The position is set anew because the first call may have left the event in the parent's
    // coordinates. With the child at 30, 40, the point 5, 6 must arrive as 35, 46.
    event.SetPosition(wxPoint(5, 6));
    EXPECT_TRUE(zvkForwardMouseEventToParent(child, event));
    EXPECT_EQ(seen, wxPoint(35, 46));
    EXPECT_FALSE(zvkForwardMouseEventToParent(frame.get(), event)) << "a window without a parent";
}

TEST(WindowHousekeeping, RedrawPaintsTheWindowAndEveryChild)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Redraw", wxPoint(0, 0), wxSize(200, 200)));
    auto* outer = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(200, 200));
    auto* inner = new wxPanel(outer, wxID_ANY, wxPoint(10, 10), wxSize(50, 50));
    auto* innermost = new wxPanel(inner, wxID_ANY, wxPoint(10, 10), wxSize(20, 20));
    int paints[3] = {};
    wxPanel* panels[3] = {outer, inner, innermost};
    for (int i = 0; i < 3; ++i) {
        // The index and the panel are captured by value, since the loop variables are gone when
        // painting happens. A paint handler has to create a wxPaintDC even if it draws nothing, or
        // the area can stay marked for repainting.
        panels[i]->Bind(wxEVT_PAINT, [&paints, i, panel = panels[i]](wxPaintEvent&) {
            wxPaintDC dc(panel);
            ++paints[i];
        });
    }
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return paints[0] > 0 && paints[1] > 0 && paints[2] > 0; }));
    // Lets the paints left over from showing the frame run out, so that they are not counted as
    // the work of the redraw below.
    Settle();

    EXPECT_FALSE(zvkRedrawWindow(nullptr, false));
    for (bool noErase : {false, true}) {
        paints[0] = paints[1] = paints[2] = 0;
        EXPECT_TRUE(zvkRedrawWindow(outer, noErase));
        EXPECT_TRUE(WaitFor([&] { return paints[0] > 0 && paints[1] > 0 && paints[2] > 0; })) << noErase;
    }
}

TEST(WindowHousekeeping, SizerItemBorderOfAWindowOrASizer)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Sizer"));
    auto* first = new wxPanel(frame.get());
    auto* second = new wxPanel(frame.get());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* nested = new wxBoxSizer(wxHORIZONTAL);
    auto* inside = new wxPanel(frame.get());
    nested->Add(inside, 0, wxALL, 1);
    sizer->Add(first, 0, wxALL, 1);
    sizer->Add(second, 0, wxALL, 1);
    sizer->Add(nested, 0, wxALL, 1);
    frame->SetSizer(sizer);

    // The borders start at 1 and each call brings its own number, so a value found below tells
    // which call set it. The search does not go down into nested, and a null sizer changes
    // nothing.
    zvkSetSizerItemBorder(sizer, second, 7);
    zvkSetSizerItemBorder(sizer, nested, 9);
    zvkSetSizerItemBorder(sizer, inside, 11); // not an item of this sizer itself
    zvkSetSizerItemBorder(nullptr, first, 13);
    EXPECT_EQ(sizer->GetItem(first)->GetBorder(), 1);
    EXPECT_EQ(sizer->GetItem(second)->GetBorder(), 7);
    EXPECT_EQ(sizer->GetItem(nested)->GetBorder(), 9);
    EXPECT_EQ(nested->GetItem(inside)->GetBorder(), 1);
}

TEST(WindowHousekeeping, YieldRunsPendingEventsButDoesNotNest)
{
    bool ran = false;
    // Starts as true so that the final false can only come from the inner call, made while the
    // outer yield is running the queued function.
    bool nestedYield = true;
    wxTheApp->CallAfter([&] {
        ran = true;
        nestedYield = zvkYield();
    });
    EXPECT_TRUE(zvkYield());
    EXPECT_TRUE(ran);
    EXPECT_FALSE(nestedYield);
}

/*
 * Sends each kind of mouse event to the inner of two nested forwarding panels and checks that the
 * outer panel receives it with the same type. The position has to arrive in the outer panel's own
 * coordinates, so the offsets of both forwarding panels must be added on the way.
 */
#include "uikit/mouse_forwarding_panel.h"

#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

TEST(MouseForwardingPanel, NestedPanelsReactAsTheOuterOne)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Panels", wxPoint(50, 50), wxSize(300, 200)));
    auto* outer = new zvkPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    auto* middle = new zvkMouseForwardingPanel(outer, wxID_ANY, wxPoint(20, 30), wxSize(200, 150));
    auto* inner = new zvkMouseForwardingPanel(middle, wxID_ANY, wxPoint(5, 7), wxSize(100, 100));
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return inner->IsShownOnScreen(); }));

    wxEventType seenType = wxEVT_NULL;
    wxPoint seen;
    const wxEventTypeTag<wxMouseEvent> types[] = {wxEVT_LEFT_DOWN,    wxEVT_LEFT_UP,      wxEVT_MIDDLE_DOWN,
                                                  wxEVT_MIDDLE_UP,    wxEVT_RIGHT_DOWN,   wxEVT_RIGHT_UP,
                                                  wxEVT_MOTION,       wxEVT_LEFT_DCLICK,  wxEVT_MIDDLE_DCLICK,
                                                  wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW,
                                                  wxEVT_MOUSEWHEEL};
    for (const auto& type : types) {
        outer->Bind(type, [&](wxMouseEvent& event) {
            seenType = event.GetEventType();
            seen = event.GetPosition();
        });
    }
    for (const auto& type : types) {
        // Clearing the type first keeps an event that never arrives from passing on what the
        // previous round left behind.
        seenType = wxEVT_NULL;
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(3, 4));
        inner->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(seenType, type) << type;
        // (3, 4) plus the inner offset (5, 7) plus the middle offset (20, 30) gives (28, 41).
        EXPECT_EQ(seen, wxPoint(28, 41)) << type;
    }
}

#include "uikit/tool_tip.h"

#include "tests/support/gui_test.h"
#include "uikit/static_text.h"
#include "uikit/work_area.h"

#include <gdk/gdkx.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

zvkStaticText* textOf(zvkToolTip& tip)
{
    return dynamic_cast<zvkStaticText*>(tip.GetChildren().GetFirst()->GetData());
}

} // namespace

TEST(ToolTip, ABorderlessBoxOnTopThatFitsItsText)
{
    ScopedWindow<zvkToolTip> tip(new zvkToolTip(nullptr, "Centre: 120, 80"));
    EXPECT_FALSE(tip->IsShown());
    EXPECT_TRUE(tip->HasFlag(wxBORDER_NONE));
    EXPECT_TRUE(tip->HasFlag(wxSTAY_ON_TOP));
    EXPECT_TRUE(tip->HasFlag(wxFRAME_NO_TASKBAR));
    EXPECT_EQ(tip->GetName(), "frame");
    zvkStaticText* text = textOf(*tip);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Centre: 120, 80");
    EXPECT_EQ(text->GetBackgroundColour(), wxColour(255, 255, 225));
    EXPECT_EQ(tip->GetSize(), text->GetTextSize(0, 0));
    EXPECT_EQ(tip->GetSize(), text->GetClientSize());

    // More lines make it taller from the same top-left corner.
    tip->Move(200, 150);
    const wxSize oneLine = tip->GetSize();
    tip->SetText("Centre: 120, 80\nRadius: 34\nArea: 2210");
    EXPECT_EQ(tip->GetPosition(), wxPoint(200, 150));
    EXPECT_GT(tip->GetSize().y, 2 * oneLine.y);
    EXPECT_EQ(tip->GetSize(), text->GetTextSize(0, 0));
}

TEST(ToolTip, MovesBesideThePointInsideTheWorkArea)
{
    ScopedWindow<zvkToolTip> tip(new zvkToolTip(nullptr, "Centre: 120, 80"));
    const wxSize size = tip->GetSize();
    const wxSize workArea = zvkGetWorkAreaSize();
    tip->MoveNear(workArea.x - 5, 100, 0, 0);
    EXPECT_EQ(tip->GetPosition(), wxPoint(workArea.x - size.x - 1, 100));
    tip->MoveNear(300, 200, 0, workArea.y);
    EXPECT_EQ(tip->GetPosition(), wxPoint(300, 200 - size.y));
    EXPECT_EQ(tip->GetSize(), size);
}

TEST(ToolTip, ShowingItLeavesTheFocusWhereItIs)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Focus", wxPoint(50, 50), wxSize(300, 200)));
    auto* field = new wxTextCtrl(frame.get(), wxID_ANY, "text");
    frame->Show();
    field->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == field; }));

    ScopedWindow<zvkToolTip> tip(new zvkToolTip(frame.get(), "Tip"));
    tip->MoveNear(100, 100, 0, 0);
    tip->Show();
    // What a window manager reads when the window appears: it asks not to be
    // focused. (The toolkit sets the flag back once the window is mapped.)
    EXPECT_FALSE(gtk_window_get_focus_on_map(GTK_WINDOW(tip->GetHandle())));
    ASSERT_TRUE(WaitFor([&] { return tip->IsShownOnScreen(); }));
    Settle();
    EXPECT_EQ(wxWindow::FindFocus(), field);
}

// A window manager stacks a new window that does not take the focus beneath
// the active one, whatever it asks for; the tooltip is not its to stack, as
// GTK's own tooltips are not, and lies above the windows it was shown over.
TEST(ToolTip, StaysOutOfTheWindowManagersStacking)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Owner", wxPoint(50, 50), wxSize(300, 200)));
    frame->Show();
    ScopedWindow<zvkToolTip> tip(new zvkToolTip(nullptr, "Tip"));
    tip->MoveNear(100, 100, 0, 0);
    tip->Show();
    ASSERT_TRUE(WaitFor([&] { return tip->IsShownOnScreen(); }));
    GdkWindow* window = gtk_widget_get_window(tip->GetHandle());
    XWindowAttributes attributes;
    ASSERT_NE(XGetWindowAttributes(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), &attributes), 0);
    EXPECT_TRUE(attributes.override_redirect);
    EXPECT_EQ(gdk_window_get_type_hint(window), GDK_WINDOW_TYPE_HINT_TOOLTIP);
}

TEST(ToolTip, MouseEventsGoOnToTheParentAtTheSameScreenPoint)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Owner", wxPoint(50, 50), wxSize(300, 200)));
    frame->Show();
    ScopedWindow<zvkToolTip> tip(new zvkToolTip(frame.get(), "Tip"));
    tip->Move(400, 300);
    tip->Show();
    ASSERT_TRUE(WaitFor([&] { return tip->IsShownOnScreen() && tip->GetScreenPosition() == wxPoint(400, 300); }));
    ASSERT_TRUE(WaitFor([&] { return frame->GetScreenPosition() != wxPoint(0, 0); }));

    wxEventType seenType = wxEVT_NULL;
    wxPoint seen;
    const auto record = [&](wxMouseEvent& event) {
        seenType = event.GetEventType();
        seen = event.GetPosition();
    };
    frame->Bind(wxEVT_RIGHT_DOWN, record);
    frame->Bind(wxEVT_MOUSEWHEEL, record);
    // From the text inside the tooltip, through the tooltip, to its parent.
    zvkStaticText* text = textOf(*tip);
    for (const wxEventType type : {wxEVT_RIGHT_DOWN, wxEVT_MOUSEWHEEL}) {
        seenType = wxEVT_NULL;
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(4, 3));
        text->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(seenType, type);
        EXPECT_EQ(frame->ClientToScreen(seen), text->ClientToScreen(wxPoint(4, 3)));
    }
}

/*
 * Checks the size a scroll bar ends up with against what the toolkit itself reports. Across its
 * length the bar takes the system's thickness whatever size was asked for, and along its length it
 * never goes below the minimum that GTK names for the widget.
 */
#include "uikit/scroll_bar.h"

#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/settings.h>

TEST(ScrollBar, AsThickAsTheSystemsScrollBars)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Scroll bars"));
    const int thickness = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
    ASSERT_GT(thickness, 0);
    // The bars are asked to be 100 wide. A system thickness of 100 would hide whether that width
    // was replaced.
    ASSERT_NE(thickness, 100);
    // With a direction in the style, one side is replaced by the thickness and the other is kept.
    // Style 0 names no direction, and both sides stay as given.
    const struct {
        long style;
        wxSize expected;
    } cases[] = {
        {wxSB_VERTICAL, {thickness, 150}},
        {wxSB_HORIZONTAL, {100, thickness}},
        {0, {100, 150}},
    };
    for (const auto& c : cases) {
        auto* bar = new zvkScrollBar(frame.get(), wxID_ANY, wxPoint(10, 20), wxSize(100, 150), c.style);
        EXPECT_EQ(bar->GetSize(), c.expected) << c.style;
        EXPECT_EQ(bar->GetPosition(), wxPoint(10, 20));
        bar->Destroy();
    }
}

TEST(ScrollBar, NeverShorterThanTheToolkitCanDrawIt)
{
    // Given less room than its parts need, as a collapsed window gives it,
    // the toolkit complains ("gtk_box_gadget_distribute") while it lays the
    // bar out.
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Scroll bars", wxPoint(10, 10), wxSize(300, 200)));
    for (const long style : {wxSB_VERTICAL, wxSB_HORIZONTAL}) {
        const bool vertical = style == wxSB_VERTICAL;
        auto* bar = new zvkScrollBar(frame.get(), wxID_ANY, wxPoint(10, 20), wxDefaultSize, style);
        bar->SetScrollbar(0, 1, 10, 1);
        // Asks for 2 pixels along the bar; -1 keeps the other side as it is.
        bar->SetSize(vertical ? wxSize(-1, 2) : wxSize(2, -1));
        frame->Show();
        Settle();
        gint minimum = 0;
        if (vertical)
            gtk_widget_get_preferred_height(bar->GetHandle(), &minimum, nullptr);
        else
            gtk_widget_get_preferred_width(bar->GetHandle(), &minimum, nullptr);
        // The minimum depends on the theme. Unless it exceeds 2, the request above was not too
        // short and the test would show nothing.
        ASSERT_GT(minimum, 2) << style;
        EXPECT_EQ(vertical ? bar->GetSize().y : bar->GetSize().x, minimum) << style;
        // Longer stays longer.
        bar->SetSize(vertical ? wxSize(-1, minimum + 50) : wxSize(minimum + 50, -1));
        EXPECT_EQ(vertical ? bar->GetSize().y : bar->GetSize().x, minimum + 50) << style;
        bar->Destroy();
    }
}

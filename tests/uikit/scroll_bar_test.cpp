#include "uikit/scroll_bar.h"

#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/settings.h>

TEST(ScrollBar, AsThickAsTheSystemsScrollBars)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Scroll bars"));
    const int thickness = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
    ASSERT_GT(thickness, 0);
    ASSERT_NE(thickness, 100);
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

/*
 * Tests the helpers for window tests: waiting while the event loop runs, turning failed wx
 * assertions into test failures, taking screenshots, and removing windows at the end of their
 * scope.
 */
#include "tests/support/gui_test.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/toplevel.h>

#include <filesystem>

TEST(GuiSupport, WaitForRunsTheEventLoopUntilThePredicateHolds)
{
    bool called = false;
    // CallAfter only queues the lambda, so called can turn true only if WaitFor lets the loop
    // handle events.
    wxTheApp->CallAfter([&called] { called = true; });
    EXPECT_TRUE(WaitFor([&called] { return called; }));
    EXPECT_FALSE(WaitFor([] { return false; }, 20));
}

TEST(GuiSupport, AFailedWxAssertionFailsTheTest)
{
    // The macro catches the failure raised inside it and passes only if there is exactly one,
    // non-fatal and containing this text.
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("deliberate"), "deliberate");
}

TEST(GuiSupport, SaveShotDrawsTheWindowAndWritesIt)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Shot", wxPoint(0, 0), wxSize(120, 80)));
    // Two children, so that the frame does not stretch one over its client area.
    auto* left = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(60, 80));
    left->SetBackgroundColour(*wxRED);
    auto* right = new wxPanel(frame.get(), wxID_ANY, wxPoint(60, 0), wxSize(60, 80));
    right->SetBackgroundColour(*wxBLUE);
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return frame->GetClientSize().x == 120; }));

    const wxImage shot = SaveShot(frame.get(), "gui_support");
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(shot.GetSize(), wxSize(120, 80));
    // The left panel covers x from 0 to 59 and the right one from 60 to 119, so 10 and 100 fall
    // well inside each.
    EXPECT_EQ(wxColour(shot.GetRed(10, 10), shot.GetGreen(10, 10), shot.GetBlue(10, 10)), *wxRED);
    EXPECT_EQ(wxColour(shot.GetRed(100, 10), shot.GetGreen(100, 10), shot.GetBlue(100, 10)), *wxBLUE);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ROSTRIX_BINARY_DIR) / "screenshots" / "gui_support.png"));
}

TEST(GuiSupport, ScopedWindowsAreGoneAtTheEndOfTheirScope)
{
    // Only the change is checked, so windows that already exist do not disturb the count.
    const std::size_t before = wxTopLevelWindows.size();
    {
        ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Gone"));
        frame->Show();
        EXPECT_EQ(wxTopLevelWindows.size(), before + 1);
    }
    EXPECT_EQ(wxTopLevelWindows.size(), before);
}

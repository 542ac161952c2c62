/*
 * Checks that the desktop work area is reported as set for the test, and that zvkAddTool gives a
 * real toolbar masked tools of the right kind.
 */
#include "uikit/toolbar_tool.h"
#include "uikit/work_area.h"

#include "platform/work_area.h"
#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/toolbar.h>

TEST(DesktopWorkArea, SizeAndRectangleWithItsOrigin)
{
    // The origin is not zero, so a rectangle that lost it would fail.
    setWorkAreaForTesting(10, 24, 800, 576);
    EXPECT_EQ(zvkGetWorkAreaRect(), wxRect(10, 24, 800, 576));
    EXPECT_EQ(zvkGetWorkAreaSize(), wxSize(800, 576));
}

TEST(ToolbarTool, AddsAMaskedToolWithItsHelpAndKind)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Tools"));
    wxToolBar* toolbar = frame->CreateToolBar();
    wxBitmap bitmap(16, 16, 24);
    {
        // The inner scope ends the drawing context and so releases the bitmap before it is handed
        // on.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }

    zvkAddTool(toolbar, 77, bitmap, "Zoom in", *wxWHITE, true);
    zvkAddTool(toolbar, 78, bitmap, "Print", *wxWHITE, false);
    // A null toolbar is accepted and adds nothing, which the count of 2 below confirms.
    zvkAddTool(nullptr, 79, bitmap, "Nowhere", *wxWHITE, false);

    const wxToolBarToolBase* toggle = toolbar->FindById(77);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->GetKind(), wxITEM_CHECK);
    EXPECT_EQ(toggle->GetShortHelp(), "Zoom in");
    EXPECT_TRUE(toggle->GetLongHelp().empty());
    EXPECT_NE(toggle->GetNormalBitmap().GetMask(), nullptr);
    EXPECT_EQ(bitmap.GetMask(), nullptr) << "the caller's bitmap stays as it was";
    ASSERT_NE(toolbar->FindById(78), nullptr);
    EXPECT_EQ(toolbar->FindById(78)->GetKind(), wxITEM_NORMAL);
    EXPECT_EQ(toolbar->GetToolsCount(), 2u);
}

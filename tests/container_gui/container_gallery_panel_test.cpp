// The gallery panel: its item area and hidden scroll bar, the status line it
// makes for the container, the resize rule and the mouse events it passes on.
#include "container/gui/container_gallery_panel.h"
#include "container/gui/container_status_line.h"
#include "container/gui/gallery_item_area.h"
#include "tests/support/gui_test.h"
#include "uikit/scroll_bar.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

namespace {

// Nests the windows as frame, container, splitter, gallery. The gallery gets the container as well
// as its real parent, because the status line it makes belongs to the container and is placed
// below the splitter by the container's sizer.
struct Gallery {
    Gallery()
    {
        frame.reset(new wxFrame(nullptr, wxID_ANY, "Gallery", wxPoint(40, 40), wxSize(600, 400)));
        container = new zvkPanel(frame.get());
        auto* splitter = new wxSplitterWindow(container, wxID_ANY);
        // The callback counts the runs of the resize rule for the tests to compare.
        gallery = new zvkContainerGalleryPanel(splitter, container, [this] { ++resizes; });
        splitter->Initialize(gallery);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(splitter, 1, wxEXPAND);
        column->Add(gallery->GetStatusLine(), 0, wxEXPAND);
        container->SetSizer(column);
        frame->Show();
        WaitFor([this] { return gallery->IsShownOnScreen(); });
        // Lays out again once the window is on screen, so the tests measure final sizes.
        frame->Layout();
    }

    // The other windows are children of this frame and go with it, so the plain pointers below are
    // valid only as long as it lives.
    ScopedWindow<wxFrame> frame;
    zvkPanel* container = nullptr;
    zvkContainerGalleryPanel* gallery = nullptr;
    int resizes = 0;
};

} // namespace

TEST(ContainerGalleryPanel, ItemAreaScrollBarAndStatusLine)
{
    Gallery fixture;
    zvkContainerGalleryPanel* gallery = fixture.gallery;
    EXPECT_EQ(gallery->GetStatusLine()->GetParent(), fixture.container);
    EXPECT_EQ(gallery->GetItemArea()->GetParent(), gallery);
    EXPECT_TRUE(gallery->GetItemArea()->HasFlag(wxCLIP_CHILDREN));
    EXPECT_EQ(gallery->GetScrollBar()->GetId(), zvkIds.ContainerScrollBar.GetId());
    EXPECT_TRUE(gallery->GetScrollBar()->IsVertical());
    EXPECT_FALSE(gallery->GetScrollBar()->IsShown());

    // The item area keeps 2 pixels off every edge; the shown scroll bar takes
    // the full height at the right.
    const wxSize client = gallery->GetClientSize();
    EXPECT_EQ(gallery->GetItemArea()->GetRect(), wxRect(2, 2, client.x - 4, client.y - 4));
    // The values are position, thumb size, range, page size and whether the bar is shown, as the
    // checks below read them back.
    gallery->ApplyScrollBar({1, 2, 5, 2, true});
    EXPECT_TRUE(gallery->GetScrollBar()->IsShown());
    EXPECT_EQ(gallery->GetScrollBar()->GetThumbPosition(), 1);
    EXPECT_EQ(gallery->GetScrollBar()->GetThumbSize(), 2);
    EXPECT_EQ(gallery->GetScrollBar()->GetRange(), 5);
    EXPECT_EQ(gallery->GetScrollBar()->GetPageSize(), 2);
    const wxRect bar = gallery->GetScrollBar()->GetRect();
    // GetRight is the last pixel inside the rectangle, hence the 1 less than the client width.
    EXPECT_EQ(bar.GetRight(), client.x - 1);
    EXPECT_EQ(bar.y, 0);
    EXPECT_EQ(bar.height, client.y);
    // The area gives up exactly the width of the bar and keeps its 2 pixel margins. Hiding the bar
    // must give that width back.
    EXPECT_EQ(gallery->GetItemArea()->GetRect().width, client.x - 4 - bar.width);
    SaveShot(fixture.frame.get(), "container_gallery_panel");
    gallery->ApplyScrollBar({0, 1, 1, 1, false});
    EXPECT_FALSE(gallery->GetScrollBar()->IsShown());
    EXPECT_EQ(gallery->GetItemArea()->GetRect(), wxRect(2, 2, client.x - 4, client.y - 4));
}

TEST(ContainerGalleryPanel, EverySizeChangeRunsTheContainersRule)
{
    Gallery fixture;
    // Building the fixture may already have run the rule, so only growth from here counts. The
    // same baseline is taken again before the second change, to show that shrinking runs it as
    // well as growing.
    const int before = fixture.resizes;
    fixture.frame->SetSize(wxSize(700, 500));
    fixture.frame->Layout();
    ASSERT_TRUE(WaitFor([&] { return fixture.resizes > before; }));
    const int after = fixture.resizes;
    // The panel laid itself out before the rule ran.
    EXPECT_EQ(fixture.gallery->GetItemArea()->GetSize().x, fixture.gallery->GetClientSize().x - 4);
    fixture.frame->SetSize(wxSize(500, 300));
    fixture.frame->Layout();
    EXPECT_TRUE(WaitFor([&] { return fixture.resizes > after; }));
}

TEST(ContainerGalleryPanel, ItemAreaMouseEventsReachTheContainer)
{
    Gallery fixture;
    wxPoint received(-1, -1);
    int releases = 0;
    fixture.container->Bind(wxEVT_LEFT_UP, [&](wxMouseEvent& event) {
        ++releases;
        received = event.GetPosition();
    });
    // The position is in the item area's own coordinates. The container must get it once,
    // converted to its own, which the test works out by way of the screen.
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(wxPoint(10, 20));
    release.SetEventObject(fixture.gallery->GetItemArea());
    fixture.gallery->GetItemArea()->GetEventHandler()->ProcessEvent(release);
    EXPECT_EQ(releases, 1);
    const wxPoint expected = fixture.container->ScreenToClient(
        fixture.gallery->GetItemArea()->ClientToScreen(wxPoint(10, 20)));
    EXPECT_EQ(received, expected);
}

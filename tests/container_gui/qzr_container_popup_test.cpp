// The gallery's popup menu on a real X server: its entries on the free area
// and in an item's menu, the view and selection commands, fitting ellipses
// and extracting frames.
#include "tests/container_gui/container_commands_fixture.h"

#include "container/gui/avi_extraction_dialog.h"
#include "container/gui/gallery_item_area.h"
#include "tests/support/modal_recorder.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every menu checked here begins with these four entries, whatever the mode, the selection or the
// number of images.
const std::vector<std::string> viewEntries = {"Fit to window", "Set maximal enlargment", "Zoom in", "Zoom out"};

// Takes a by value, so appending to it leaves a shared list such as viewEntries unchanged.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The right button released over the free part of the item area.
void rightClickFreeArea(zvkQZRContainer& container)
{
    // The event is handed straight to the area's handler, so the real pointer does not matter.
    // ProcessEvent fills in neither position nor source, so both are set by hand. The point (3, 3)
    // has to lie outside the items.
    wxMouseEvent up(wxEVT_RIGHT_UP);
    up.SetPosition(wxPoint(3, 3));
    up.SetEventObject(container.GetItemArea());
    container.GetItemArea()->GetEventHandler()->ProcessEvent(up);
}

} // namespace

TEST(QZRContainerPopup, FreeAreaOffersViewPrintingAndSavingOrExtracting)
{
    TempDir dir;
    ModalRecorder modal;
    {
        CommandsGallery gallery;
        ASSERT_TRUE(gallery.container->SetFiles(writeFiles(dir, tenFingers(), smallStill())));
        // Highlighted beforehand so that the check for -1 shows the click clearing it.
        gallery.container->HighlightItem(4);
        rightClickFreeArea(*gallery.container);
        EXPECT_EQ(gallery.container->menusShown, 1);
        // The click took the highlight away, so the menu is the free area's.
        EXPECT_EQ(gallery.container->GetHighlightedIndex(), -1);
        // An empty string stands for a separator in these lists.
        EXPECT_EQ(gallery.container->lastMenu,
                  joined(viewEntries, {"", "Print all images...", "", "Save colored images..."}));
        // The menu has already closed again when the click returns.
        EXPECT_FALSE(gallery.container->IsPopupOpen());
    }
    {
        CommandsGallery gallery(true);
        std::vector<std::string> names;
        for (const char* name : {"1R.avi", "2R.avi", "3R.avi"})
            names.push_back(name);
        ASSERT_TRUE(gallery.container->SetFiles(writeFiles(dir, names, videoBytes(3))));
        // Opens the menu directly, without a click. In video mode extraction takes the place of
        // saving coloured images.
        gallery.container->ShowPopupMenu();
        EXPECT_EQ(gallery.container->lastMenu,
                  joined(viewEntries, {"", "Print all images...", "", "Extract frames to disk..."}));
    }
    {
        // Without images only the view is offered.
        CommandsGallery gallery;
        gallery.container->ShowPopupMenu();
        EXPECT_EQ(gallery.container->lastMenu, viewEntries);
    }
}

TEST(QZRContainerPopup, SelectionEntriesNeedTheFlagAndFollowTheSelection)
{
    TempDir dir;
    const std::vector<std::string> paths = writeFiles(dir, tenFingers(), smallStill());
    ModalRecorder modal;
    struct Case {
        bool flag;
        std::vector<int> selected;
        std::vector<std::string> selectionEntries;
    };
    // Without the flag even two selected items add nothing. With it, "Select all" is missing once
    // all ten are selected, while the entries for unselecting, inverting and removing selected
    // items need at least one selected.
    const std::vector<Case> cases = {
        {false, {1, 2}, {}},
        {true, {}, {"Select all", "", "Remove"}},
        {true, {1, 2}, {"Select all", "Unselect all", "Invert selection", "", "Remove", "Remove selected"}},
        {true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {"Unselect all", "Invert selection", "", "Remove", "Remove selected"}},
    };
    for (const Case& c : cases) {
        // A new gallery for each case, so no selection carries over from the one before.
        zvkQZRContainerOptions options;
        options.selectionCommands = c.flag;
        CommandsGallery gallery(false, options);
        zvkQZRContainer& container = *gallery.container;
        ASSERT_TRUE(container.SetFiles(paths));
        for (int index : c.selected)
            container.GetItem(index)->SetSelected(true);
        // Item 6 is highlighted but unselected in the first three cases and selected in the last.
        zvkQZRDataWindow* item = container.GetItem(6);
        container.HighlightItem(6);

        // The popup counts as open from here until closeItemPopup, so the two calls must stay
        // paired.
        const std::vector<std::string> labels = gallery.openItemPopup(item);
        EXPECT_TRUE(container.IsPopupOpen());
        std::vector<std::string> expected = viewEntries;
        expected.push_back("");
        // The selection block brings its own closing separator. With no such entries a single
        // separator stands between "Zoom out" and "Print all images...", not two in a row.
        if (!c.selectionEntries.empty()) {
            expected = joined(expected, c.selectionEntries);
            expected.push_back("");
        }
        expected = joined(expected,
                          {"Print all images...", "", "Fit ellipse automatically...", "Turn QZR-image upside-down...",
                           "Save colored images..."});
        // The item's own entries (copying, Select/Unselect) come from the item
        // as it opens the menu, not through this event.
        EXPECT_EQ(labels, expected) << c.flag << " " << c.selected.size();
        gallery.closeItemPopup(item);
        EXPECT_FALSE(container.IsPopupOpen());
    }
}

TEST(QZRContainerPopup, SelectionAndViewCommandsActOnTheItems)
{
    TempDir dir;
    ModalRecorder modal;
    zvkQZRContainerOptions options;
    options.selectionCommands = true;
    CommandsGallery gallery(false, options);
    zvkQZRContainer& container = *gallery.container;
    ASSERT_TRUE(container.SetFiles(writeFiles(dir, tenFingers(), smallStill())));

    gallery.choose(zvkIds.ContainerSelectAll);
    EXPECT_EQ(container.GetSelectedItemCount(), 10);
    // Leaves nine of ten selected, so inverting must give exactly one, item 3. Inverting a full
    // selection would give none and could not be told from unselecting.
    container.GetItem(3)->SetSelected(false);
    gallery.choose(zvkIds.ContainerInvertSelection);
    EXPECT_EQ(container.GetSelectedItemCount(), 1);
    EXPECT_TRUE(container.GetItem(3)->IsSelected());
    gallery.choose(zvkIds.ContainerUnselectAll);
    EXPECT_EQ(container.GetSelectedItemCount(), 0);

    // Maximal enlargement starts at the highlighted item.
    container.HighlightItem(7);
    gallery.choose(zvkIds.ContainerMaximalEnlargement, container.GetItem(7));
    // One column by one row: a single item fills the area, and the grid is scrolled to it.
    EXPECT_EQ(container.GetGrid().GetColumns() * container.GetGrid().GetRows(), 1);
    EXPECT_EQ(container.GetGrid().GetFirstVisible(), 7);
    EXPECT_TRUE(container.GetItem(7)->IsShown());
    gallery.choose(zvkIds.ContainerZoomOut);
    // Only the direction is checked, as the exact grid after a zoom step is not fixed here.
    EXPECT_GT(container.GetGrid().GetColumns() * container.GetGrid().GetRows(), 1);
    // Ten items give 5 × 2, which is also the starting point for the next check: zooming in must
    // leave fewer than 10 cells.
    gallery.choose(zvkIds.ContainerFitToWindow);
    EXPECT_EQ(container.GetGrid().GetColumns(), 5);
    EXPECT_EQ(container.GetGrid().GetRows(), 2);
    gallery.choose(zvkIds.ContainerZoomIn);
    EXPECT_LT(container.GetGrid().GetColumns() * container.GetGrid().GetRows(), 10);
}

TEST(QZRContainerPopup, FittingEllipsesAsksAndRecalculatesTheChosenItems)
{
    TempDir dir;
    ModalRecorder loading;
    CommandsGallery gallery;
    zvkQZRContainer& container = *gallery.container;
    ASSERT_TRUE(container.SetFiles(writeFiles(dir, {"1R.bmp", "2R.bmp", "3R.bmp"}, smallStill())));
    // All three items get the same semiaxes, chosen to differ from what the fit finds. Otherwise a
    // recalculated item could not be told from an untouched one.
    for (int i = 0; i < 3; ++i)
        container.GetItem(i)->SetEllipseSemiaxes(5, 4);
    // Item 0 serves as the reference for all three, since they were set alike.
    const zvkQZRAttributes moved = container.GetItem(0)->GetImage().GetAttributes();
    // Makes item 1 the current one. A middle item shows that neither the first nor the last is
    // taken by default.
    container.HighlightItem(1);
    {
        Answers answers({zvkID_NO});
        gallery.choose(zvkIds.ContainerFitEllipse);
        ASSERT_EQ(answers.boxTexts(), std::vector<std::string>({"Do you want to recalculate center and ellipse?"}));
    }
    // After No the ellipse must still be the one set by hand.
    EXPECT_EQ(container.GetItem(1)->GetImage().GetAttributes().GetEllipseSemiaxes(), moved.GetEllipseSemiaxes());
    {
        // Yes with the checked choice: the current item only.
        Answers answers({zvkID_YES});
        gallery.choose(zvkIds.ContainerFitEllipse);
    }
    // Only item 1 may change; its neighbours on both sides keep their semiaxes.
    EXPECT_NE(container.GetItem(1)->GetImage().GetAttributes().GetEllipseSemiaxes(), moved.GetEllipseSemiaxes());
    EXPECT_EQ(container.GetItem(0)->GetImage().GetAttributes().GetEllipseSemiaxes(), moved.GetEllipseSemiaxes());
    EXPECT_EQ(container.GetItem(2)->GetImage().GetAttributes().GetEllipseSemiaxes(), moved.GetEllipseSemiaxes());
}

TEST(QZRContainerPopup, ExtractingFramesListsTheVideosThatExist)
{
    TempDir dir;
    CommandsGallery gallery(true);
    zvkQZRContainer& container = *gallery.container;
    {
        ModalRecorder loading;
        ASSERT_TRUE(container.SetFiles(writeFiles(dir, {"1R.avi", "2R.avi", "3R.avi"}, videoBytes(3))));
    }
    // Deleted after loading, so the container still lists the path and the command has to look at
    // the disk itself.
    std::filesystem::remove(container.GetPaths()[1]);
    ModalRecorder modal(5101);
    gallery.choose(zvkIds.ContainerExtractFrames);
    // Stops the test if no dialog was requested, since the next checks read requests[0].
    ASSERT_EQ(modal.requests.size(), 1u);
    EXPECT_EQ(modal.requests[0].kind, zvkAVIExtractionDialogKind);
    // Index 2 is still the third video: the missing file is left out of the dialog's list but not
    // out of the container's paths.
    EXPECT_EQ(modal.requests[0].text, container.GetPaths()[0] + "\n" + container.GetPaths()[2]);
}

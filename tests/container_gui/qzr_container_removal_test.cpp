// Removing items from the gallery on a real X server: the question, the
// renumbering, the notices with the removed paths, and an item whose own
// menu is still open.
#include "tests/container_gui/container_commands_fixture.h"

#include "tests/container_gui/item_area_focus.h"
#include "tests/support/modal_recorder.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/weakref.h>

namespace {

// Every item's id and number follow its position.
void expectNumberedInOrder(const zvkQZRContainer& container)
{
    // Ids run on from the first item id without gaps, and numbers start at 1. After item 2 of ten
    // is removed, the former item 3 must have the base id plus 2 and the number 3.
    for (int i = 0; i < container.GetItemCount(); ++i) {
        EXPECT_EQ(container.GetItem(i)->GetId(), zvkIds.ContainerItems.GetId() + i);
        EXPECT_EQ(container.GetItem(i)->GetNumber(), static_cast<unsigned>(i + 1));
    }
}

// Rows are converted to UTF-8 so that they compare directly with the container's paths.
std::vector<std::string> listBoxRows(const zvkQZRContainer& container)
{
    std::vector<std::string> rows;
    for (const wxString& row : container.GetListBox()->GetStrings())
        rows.push_back(row.utf8_string());
    return rows;
}

} // namespace

TEST(QZRContainerRemoval, RemovingAnItemAsksRenumbersAndNotifies)
{
    TempDir dir;
    const std::vector<std::string> paths = writeFiles(dir, tenFingers(), smallStill());
    CommandsGallery gallery;
    zvkQZRContainer& container = *gallery.container;
    {
        // The recorder lives for the loading alone; the questions further down are answered by an
        // object of their own.
        ModalRecorder loading;
        ASSERT_TRUE(container.SetFiles(paths));
    }
    // Taken from the container after loading, since SetFiles may put the files in another order
    // than they were given.
    const std::vector<std::string> sorted = container.GetPaths();
    {
        // Answering No must leave the items as they are and send no notice.
        Answers answers({zvkID_NO});
        container.RemoveItem(container.GetItem(2), true, false, true, true);
        EXPECT_EQ(answers.boxTexts(), std::vector<std::string>({"Do you really want to remove current item?"}));
    }
    EXPECT_EQ(container.GetItemCount(), 10);
    EXPECT_TRUE(gallery.removed.empty());
    {
        Answers answers({zvkID_YES});
        container.RemoveItem(container.GetItem(2), true, false, true, true);
    }
    ASSERT_EQ(container.GetItemCount(), 9);
    EXPECT_EQ(gallery.removed, std::vector<std::string>({sorted[2]}));
    expectNumberedInOrder(container);
    // The next item has moved up into the gap. The highlight stays at position 2, which is now
    // another picture.
    EXPECT_EQ(container.GetItem(2)->GetFilePath(), sorted[3]);
    EXPECT_EQ(container.GetHighlightedIndex(), 2);
    std::vector<std::string> remaining = sorted;
    remaining.erase(remaining.begin() + 2);
    EXPECT_EQ(container.GetPaths(), remaining);
    EXPECT_EQ(listBoxRows(container), remaining);

    // The last item removed leaves the one before it highlighted.
    container.RemoveItem(container.GetItem(8), false, false, false, true);
    EXPECT_EQ(container.GetItemCount(), 8);
    EXPECT_EQ(container.GetHighlightedIndex(), 7);
    // This last call, with its first three flags false, reported no path: the list still holds
    // just the one from the confirmed removal.
    EXPECT_EQ(gallery.removed.size(), 1u);
}

TEST(QZRContainerRemoval, DeleteKeyRemovesTheSelectionOrTheHighlightedItem)
{
    TempDir dir;
    const std::vector<std::string> paths = writeFiles(dir, tenFingers(), smallStill());
    zvkQZRContainerOptions options;
    options.selectionCommands = true;
    CommandsGallery gallery(false, options);
    zvkQZRContainer& container = *gallery.container;
    // Unlike in the test above, the answers are in place before the loading, so requests made by
    // the loading are recorded too. They are cleared before the key is sent, which leaves the
    // question alone to compare.
    Answers yes({zvkID_YES});
    ASSERT_TRUE(container.SetFiles(paths));
    const std::vector<std::string> sorted = container.GetPaths();
    ASSERT_TRUE(FocusItemArea(*gallery.frame, container));
    wxKeyEvent del(wxEVT_KEY_DOWN);
    del.m_keyCode = WXK_DELETE;

    // One item by itself and two neighbours: a removal by stale indices, which shift down by one
    // after each removed item, would take the wrong files here.
    for (int index : {1, 4, 5})
        container.GetItem(index)->SetSelected(true);
    yes.requests.clear();
    EXPECT_TRUE(container.HandleKey(del));
    ASSERT_EQ(container.GetItemCount(), 7);
    EXPECT_EQ(yes.boxTexts(), std::vector<std::string>({"Do you really want to remove all selected items?"}));
    EXPECT_EQ(gallery.removed, std::vector<std::string>({sorted[1], sorted[4], sorted[5]}));
    expectNumberedInOrder(container);
    EXPECT_EQ(container.GetSelectedItemCount(), 0);
    EXPECT_EQ(listBoxRows(container), container.GetPaths());

    // No selection is left after the first removal, so Delete now falls to the highlighted item.
    container.HighlightItem(0);
    container.GetItemArea()->SetFocus();
    EXPECT_TRUE(container.HandleKey(del));
    EXPECT_EQ(container.GetItemCount(), 6);
    EXPECT_EQ(gallery.removed.back(), sorted[0]);

    // The last items gone, the container is empty.
    for (int i = 0; i < 6; ++i)
        container.GetItem(i)->SetSelected(true);
    EXPECT_TRUE(container.HandleKey(del));
    EXPECT_EQ(container.GetItemCount(), 0);
    EXPECT_TRUE(container.GetPaths().empty());
    // Three selected, one highlighted and the last six make ten, so each path was reported once.
    EXPECT_EQ(gallery.removed.size(), 10u);
}

TEST(QZRContainerRemoval, AnItemRemovedFromItsOwnMenuLivesUntilTheMenuCloses)
{
    TempDir dir;
    zvkQZRContainerOptions options;
    options.selectionCommands = true;
    CommandsGallery gallery(false, options);
    zvkQZRContainer& container = *gallery.container;
    Answers yes({zvkID_YES});
    ASSERT_TRUE(container.SetFiles(writeFiles(dir, tenFingers(), smallStill())));
    container.HighlightItem(3);
    zvkQZRDataWindow* item = container.GetItem(3);
    // The weak reference turns null when the window is destroyed, which a plain pointer could not
    // show.
    const wxWeakRef<zvkQZRDataWindow> watched(item);
    // Copied while the item still belongs to the container, for the comparison after its removal.
    const std::string path = item->GetFilePath();

    gallery.openItemPopup(item);
    gallery.choose(zvkIds.ContainerRemoveCurrent, item);
    ASSERT_EQ(container.GetItemCount(), 9);
    EXPECT_EQ(gallery.removed, std::vector<std::string>({path}));
    // Still running its menu, the window is only hidden.
    Settle();
    // Events have been processed by now, so a destruction put off to idle time would already have
    // cleared the reference. It has to outlast that while the window's menu is running.
    ASSERT_TRUE(watched);
    EXPECT_FALSE(item->IsShown());
    gallery.closeItemPopup(item);
    // The item is no longer in the container when its menu closes, yet the container must notice
    // it, or it would go on behaving as if a popup were open.
    EXPECT_FALSE(container.IsPopupOpen());
    item->Destroy();
}

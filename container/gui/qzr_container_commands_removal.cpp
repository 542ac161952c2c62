// Removing items from the gallery: one, the selected ones, or by the Delete
// key. The items after a removed one move up and take their new numbers.
#include "container/gui/qzr_container.h"

#include "container/gui/container_status_line.h"
#include "foundation/translated_string.h"
#include "uikit/message_boxes.h"
#include "uikit/message_dialog.h"
#include "uikit/window_ids.h"
#include "views/qzr_data_window.h"
#include "views/qzr_video_window.h"

#include <wx/listbox.h>

#include <algorithm>

namespace {

// Takes items out of the gallery together with their paths, titles, saved trailers and list box
// rows, which share one index in the grid view. The menu commands and the key lead to RemoveItem,
// which shortens the lists, disposes of the window, sends the notice and leaves renumbering and
// layout to afterRemoval. Removing several items puts the new layout off until the last one is
// gone. In list view the one window stays and shows another file until no path is left.
const char* const dictionary = "tr_QZRContainer";

// Only a Yes agrees; any other answer counts as a refusal.
bool userAgrees(wxWindow* parent, const char* questionKey)
{
    return zvkMessageBoxYesNo(parent, zvkTranslate(dictionary, questionKey), zvkICON_WARNING | zvkDEFAULT_YES) ==
        zvkID_YES;
}

template <typename T>
void eraseAt(std::vector<T>& list, int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < list.size())
        list.erase(list.begin() + index);
}

} // namespace

void zvkQZRContainer::notifyRemoved(const std::string& path)
{
    wxCommandEvent removed(zvkEVT_CONTAINER_ITEMS_REMOVED, GetId());
    removed.SetEventObject(this);
    removed.SetString(wxString::FromUTF8(path));
    // ProcessEvent runs the handlers before it returns, so during RemoveItem they meet lists that
    // are already shortened while the later items still have their old numbers.
    GetEventHandler()->ProcessEvent(removed);
}

void zvkQZRContainer::removeFromLists(int row)
{
    // A path that std::find did not find arrives here as a row equal to the size and is dropped.
    if (row < 0 || static_cast<std::size_t>(row) >= m_paths.size())
        return;
    eraseAt(m_paths, row);
    eraseAt(m_titles, row);
    if (static_cast<unsigned>(row) < m_listBox->GetCount())
        m_listBox->Delete(static_cast<unsigned>(row));
}

void zvkQZRContainer::renumberItemsFrom(int index)
{
    const int firstId = zvkIds.ContainerItems.GetId();
    // With item 2 of five removed, the former items 3 and 4 get the ids firstId + 2 and firstId +
    // 3 and show the numbers 3 and 4.
    for (int i = std::max(index, 0); i < GetItemCount(); ++i) {
        zvkQZRDataWindow* item = m_items[static_cast<std::size_t>(i)];
        item->SetId(firstId + i);
        item->SetNumber(static_cast<unsigned>(i + 1));
    }
}

void zvkQZRContainer::afterRemoval(int index, bool relayout)
{
    if (m_items.empty()) {
        Clear(true);
        return;
    }
    renumberItemsFrom(index);
    if (!relayout)
        return;
    showCounts(GetItemCount());
    // The highlight goes to the item that moved into the gap, or to the new last one: removing
    // index 4 of five gives min(4, 3) = 3.
    HighlightItem(std::min(index, GetItemCount() - 1));
    // Fewer items may fill fewer, larger cells.
    for (;;) {
        const std::int64_t area = m_grid.GetImageArea();
        const int cells = m_grid.GetColumns() * m_grid.GetRows();
        ZoomIn();
        // Another round needs a larger image and strictly fewer cells, so the loop must come to an
        // end.
        if (m_grid.GetImageArea() <= area || m_grid.GetColumns() * m_grid.GetRows() >= cells)
            break;
    }
}

void zvkQZRContainer::RemoveItem(zvkQZRDataWindow* item, bool ask, bool itemPopupOpen, bool notify, bool relayout)
{
    const int index = itemIndexOf(item);
    if (index < 0)
        return;
    if (ask && !userAgrees(this, "DoYouReallyWantToRemoveFocusedItem"))
        return;

    // A copy is needed: the window may be destroyed or load another file before the notice is
    // sent.
    const std::string path = item->GetFilePath();
    if (isListView()) {
        // The one window of the list view has index 0 whatever it shows, so the row is looked up
        // by its path.
        const auto row = std::find(m_paths.begin(), m_paths.end(), path);
        removeFromLists(static_cast<int>(row - m_paths.begin()));
        if (!m_paths.empty()) {
            // SetSelection sends no list box event, so the row has to be shown explicitly.
            m_listBox->SetSelection(0);
            showListRow(0);
        } else {
            // With no item left, afterRemoval goes on to clear the container.
            m_items.clear();
            m_savedTrailers.clear();
            item->Destroy();
        }
    } else {
        eraseAt(m_items, index);
        eraseAt(m_savedTrailers, index);
        removeFromLists(index);
        if (auto* video = dynamic_cast<zvkQZRVideoWindow*>(item))
            video->Stop();
        if (itemPopupOpen) {
            // The window still runs its menu: it goes when that has closed.
            item->Hide();
            item->DestroyAfterPopup();
        } else {
            item->Destroy();
        }
    }

    m_statusLine->ClearText();
    if (notify)
        notifyRemoved(path);
    afterRemoval(index, relayout);
}

void zvkQZRContainer::RemoveSelectedItems(bool ask, bool itemPopupOpen, bool notify)
{
    if (GetSelectedItemCount() == 0)
        return;
    if (ask && !userAgrees(this, "DoYouReallyWantToRemoveAllSelectedItems"))
        return;
    int first = -1;
    for (int i = 0; i < GetItemCount();) {
        zvkQZRDataWindow* item = m_items[static_cast<std::size_t>(i)];
        if (!item->IsSelected()) {
            ++i;
            continue;
        }
        if (first < 0)
            first = i;
        // The index stays, because the next item moves up into it. With items 1 and 3 of five
        // selected, the removals happen at 1 and then at 2.
        RemoveItem(item, false, itemPopupOpen && item == m_popupItem, notify, false);
    }
    // Each removal took its row out of the list box already.
    if (!m_items.empty())
        afterRemoval(first, true);
}

void zvkQZRContainer::removeItemsByKey()
{
    if (GetSelectedItemCount() > 0)
        RemoveSelectedItems(true, false, true);
    else if (zvkQZRDataWindow* highlighted = GetItem(GetHighlightedIndex()))
        RemoveItem(highlighted, true, false, true, true);
}

void zvkQZRContainer::OnRemoveCurrent(wxCommandEvent&)
{
    zvkQZRDataWindow* highlighted = GetItem(GetHighlightedIndex());
    // m_popupItem is set until the menu has closed, so the comparison tells whether this window
    // must outlive its menu.
    if (highlighted)
        RemoveItem(highlighted, true, highlighted == m_popupItem, true, true);
}

void zvkQZRContainer::OnRemoveSelected(wxCommandEvent&)
{
    RemoveSelectedItems(true, m_popupItem != nullptr, true);
}

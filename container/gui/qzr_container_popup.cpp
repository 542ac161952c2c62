// The container's popup menu: its entries go into its own menu on the free
// area and into the menu of the item whose popup opens, beside the item's.
#include "container/gui/qzr_container.h"

#include "container/gui/gallery_item_area.h"
#include "foundation/translated_string.h"
#include "uikit/menu.h"
#include "uikit/window_ids.h"
#include "views/popup_menu.h"
#include "views/qzr_data_window.h"

namespace {

const char* const dictionary = "tr_QZRContainer";

} // namespace

// Fills either the container's own menu, called from ShowPopupMenu, or an item's menu. Both rely
// on the same counts taken once at the top, so a single opening shows a consistent set of entries.
void zvkQZRContainer::addPopupEntries(zvkMenu& menu)
{
    m_popupOpen = true;
    const int selected = GetSelectedItemCount();
    const bool highlighted = GetHighlightedIndex() >= 0;
    // With nothing highlighted the index is negative, so the result is tested for null before
    // HasImage is asked.
    const zvkQZRDataWindow* current = GetItem(GetHighlightedIndex());
    const bool anyImage = GetLoadedItemCount() > 0;
    const bool currentHasImage = current && current->HasImage();
    const bool selection = m_options.selectionCommands;
    const bool video = m_options.videoMode;

    const auto add = [&menu](bool shown, const zvkWindowID& id, const char* key, int group) {
        if (shown)
            menu.Append(id.GetId(), zvkTranslate(dictionary, key), group);
    };
    // Of 10 items with 3 selected, select all, unselect all and invert are all offered. With 10
    // selected the first drops out, and with none selected only the first remains.
    add(selection && selected < GetItemCount(), zvkIds.ContainerSelectAll, "PopupSelectAll", zvkPopupGroupSelection);
    add(selection && selected > 0, zvkIds.ContainerUnselectAll, "PopupUnselectAll", zvkPopupGroupSelection);
    add(selection && selected > 0, zvkIds.ContainerInvertSelection, "PopupInvertSelection", zvkPopupGroupSelection);
    add(selection && highlighted, zvkIds.ContainerRemoveCurrent, "PopupRemoveCurrent", zvkPopupGroup2);
    add(selection && selected > 0, zvkIds.ContainerRemoveSelected, "PopupRemoveSelected", zvkPopupGroup2);
    add(true, zvkIds.ContainerFitToWindow, "PopupFitToWindow", zvkPopupGroupOwner);
    add(true, zvkIds.ContainerMaximalEnlargement, "PopupSetMaximalEnlargment", zvkPopupGroupOwner);
    add(true, zvkIds.ContainerZoomIn, "PopupZoomIn", zvkPopupGroupOwner);
    add(true, zvkIds.ContainerZoomOut, "PopupZoomOut", zvkPopupGroupOwner);
    add(video, zvkIds.ContainerExtractFrames, "PopupExtractFrames", zvkPopupGroupSectors);
    add(currentHasImage, zvkIds.ContainerFitEllipse, "PopupRecalculateEllipse", zvkPopupGroupSectors);
    add(currentHasImage && !video, zvkIds.ContainerRotate180, "PopupRotate180", zvkPopupGroupSectors);
    add(anyImage, zvkIds.ContainerPrintAllImages, "PopupPrintAllImages", zvkPopupGroup3);
    add(anyImage && !video, zvkIds.ContainerSaveColoredImages, "PopupSaveColoredImages", zvkPopupGroupSectors);
}

// Takes client coordinates; -1, -1 asks for the centre of the item area. A highlighted item opens
// its own menu instead, and the position given here is then not used.
void zvkQZRContainer::ShowPopupMenu(int x, int y)
{
    if (zvkQZRDataWindow* highlighted = GetItem(GetHighlightedIndex())) {
        highlighted->ShowPopupMenu(-1, -1);
        return;
    }
    const std::shared_ptr<zvkMenu> menu = zvkCreatePopupMenu();
    m_popupItem = nullptr;
    addPopupEntries(*menu);
    menu->TidySeparators();
    wxPoint position(x, y);
    // An area of 400 by 300 at screen position 100, 50 gives the screen point 300, 200, which is
    // then converted because PopupMenuAt wants client coordinates.
    if (x == -1 && y == -1) {
        const wxRect area = m_itemArea->GetScreenRect();
        position = ScreenToClient(area.GetPosition() + wxPoint(area.width / 2, area.height / 2));
    }
    PopupMenuAt(menu.get(), position);
    // PopupMenu returns only once the menu has closed, so the mark that addPopupEntries set can be
    // taken back here.
    m_popupOpen = false;
}

void zvkQZRContainer::PopupMenuAt(zvkMenu* menu, const wxPoint& position)
{
    PopupMenu(menu, position);
}

void zvkQZRContainer::OnRightUp(wxMouseEvent& event)
{
    // The highlight must go first: with an item still highlighted, ShowPopupMenu would open that
    // item's menu instead of the container's.
    HighlightItem(-1);
    // The gallery hands its clicks on in the container's client coordinates.
    ShowPopupMenu(event.GetX(), event.GetY());
}

// What the container does with its items' notices, its scroll bar, its list
// box and its splitter. Most item notices go on to the container's parents
// re-addressed to the container, with the item's index as their int.
#include "container/gui/qzr_container.h"

#include "container/gui/container_status_line.h"
#include "container/gui/gallery_item_area.h"
#include "uikit/menu.h"
#include "uikit/scroll_bar.h"
#include "uikit/window_ids.h"
#include "views/data_window_events.h"
#include "views/popup_menu.h"
#include "views/qzr_data_window.h"
#include "views/qzr_image_panel_events.h"
#include "views/qzr_video_window_controller.h"

#include <wx/listbox.h>
#include <wx/splitter.h>

#include <algorithm>

// Receives the notices of the item windows and the input of the gallery's own controls, and turns
// them into changes of the container's state. A handler finds the item by its pointer, does the
// container's part and in most cases ends with passOn, which rewrites the sender; work that needs
// the original sender has to come before that. Opening and closing a popup menu keeps m_popupOpen
// and m_popupItem, on which key handling and removal depend. Playing a video locks the scroll bar
// and the other items until it stops. Wheel turns are gathered into whole rows before the grid
// scrolls.
wxBEGIN_EVENT_TABLE(zvkQZRContainer, zvkPanel)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_PLAY, zvkQZRContainer::OnVideoPlay)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_STOP, zvkQZRContainer::OnVideoStop)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_PREV_FRAME, zvkQZRContainer::OnItemNotice)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_NEXT_FRAME, zvkQZRContainer::OnItemNotice)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_POSITION, zvkQZRContainer::OnItemNotice)
    EVT_COMMAND(wxID_ANY, zvkEVT_DATA_WINDOW_SELECTED, zvkQZRContainer::OnItemSelection)
    EVT_COMMAND(wxID_ANY, zvkEVT_DATA_WINDOW_UNSELECTED, zvkQZRContainer::OnItemSelection)
    EVT_COMMAND(wxID_ANY, zvkEVT_DATA_WINDOW_HIGHLIGHTED, zvkQZRContainer::OnItemHighlighted)
    EVT_COMMAND(wxID_ANY, zvkEVT_DATA_WINDOW_UNHIGHLIGHTED, zvkQZRContainer::OnItemNotice)
    EVT_COMMAND(wxID_ANY, zvkEVT_DATA_WINDOW_CLICKED, zvkQZRContainer::OnItemDoubleClick)
    EVT_COMMAND(wxID_ANY, zvkEVT_DATA_WINDOW_DCLICKED, zvkQZRContainer::OnItemRightDoubleClick)
    EVT_COMMAND(wxID_ANY, zvkEVT_POPUP_MENU_OPENING, zvkQZRContainer::OnPopupOpening)
    EVT_COMMAND(wxID_ANY, zvkEVT_POPUP_MENU_CLOSED, zvkQZRContainer::OnPopupClosed)
    EVT_LISTBOX(wxID_ANY, zvkQZRContainer::OnListBox)
    EVT_COMMAND(wxID_ANY, zvkEVT_QZR_IMAGE_SECTORS_CHANGED, zvkQZRContainer::OnSectorsChanged)
    EVT_COMMAND(wxID_ANY, zvkEVT_QZR_IMAGE_CENTER_CHANGED, zvkQZRContainer::OnItemNotice)
    EVT_COMMAND(wxID_ANY, zvkEVT_QZR_IMAGE_MODIFIED, zvkQZRContainer::OnItemNotice)
    EVT_COMMAND(wxID_ANY, zvkEVT_QZR_IMAGE_EDIT_MODE, zvkQZRContainer::OnItemNotice)
    EVT_LEFT_UP(zvkQZRContainer::OnLeftUp)
    EVT_MOUSEWHEEL(zvkQZRContainer::OnMouseWheel)
    EVT_COMMAND_SCROLL(zvkIds.ContainerScrollBar.GetId(), zvkQZRContainer::OnScroll)
    EVT_SIZE(zvkQZRContainer::OnSize)
    EVT_SPLITTER_SASH_POS_CHANGED(wxID_ANY, zvkQZRContainer::OnSashMoved)
    EVT_RIGHT_UP(zvkQZRContainer::OnRightUp)
    EVT_MENU(zvkIds.ContainerSelectAll.GetId(), zvkQZRContainer::OnSelectAll)
    EVT_MENU(zvkIds.ContainerUnselectAll.GetId(), zvkQZRContainer::OnUnselectAll)
    EVT_MENU(zvkIds.ContainerInvertSelection.GetId(), zvkQZRContainer::OnInvertSelection)
    EVT_MENU(zvkIds.ContainerRemoveCurrent.GetId(), zvkQZRContainer::OnRemoveCurrent)
    EVT_MENU(zvkIds.ContainerRemoveSelected.GetId(), zvkQZRContainer::OnRemoveSelected)
    EVT_MENU(zvkIds.ContainerFitToWindow.GetId(), zvkQZRContainer::OnFitToWindow)
    EVT_MENU(zvkIds.ContainerMaximalEnlargement.GetId(), zvkQZRContainer::OnMaximalEnlargement)
    EVT_MENU(zvkIds.ContainerZoomIn.GetId(), zvkQZRContainer::OnZoomIn)
    EVT_MENU(zvkIds.ContainerZoomOut.GetId(), zvkQZRContainer::OnZoomOut)
    EVT_MENU(zvkIds.ContainerExtractFrames.GetId(), zvkQZRContainer::OnExtractFrames)
    EVT_MENU(zvkIds.ContainerFitEllipse.GetId(), zvkQZRContainer::OnFitEllipse)
    EVT_MENU(zvkIds.ContainerRotate180.GetId(), zvkQZRContainer::OnRotate180)
    EVT_MENU(zvkIds.ContainerPrintAllImages.GetId(), zvkQZRContainer::OnPrintAllImages)
    EVT_MENU(zvkIds.ContainerSaveColoredImages.GetId(), zvkQZRContainer::OnSaveColoredImages)
wxEND_EVENT_TABLE()

int zvkQZRContainer::itemIndexOf(const wxObject* object) const
{
    // The search compares addresses only and gives -1 for a sender that is not in m_items, such as
    // an item already taken out.
    const auto found = std::find(m_items.begin(), m_items.end(), object);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void zvkQZRContainer::passOn(wxCommandEvent& event)
{
    // The index has to be read first, because SetEventObject below replaces the sender it is found
    // by. A notice from the third item leaves here with the container as its sender and 2 as its
    // int.
    const int index = itemIndexOf(event.GetEventObject());
    // Skipping comes before the test, so an unknown sender's notice travels on too, but under its
    // own address.
    event.Skip();
    // The hidden reference item has nothing to tell.
    if (index < 0)
        return;
    event.SetEventObject(this);
    event.SetId(GetId());
    event.SetInt(index);
}

void zvkQZRContainer::OnPointerMoved(zvkQZRImageMouseMoveEvent& event)
{
    zvkContainerPointerReadOut readOut;
    readOut.outside = event.noPoint;
    readOut.x = event.x;
    readOut.y = event.y;
    readOut.intensity = event.intensity;
    readOut.sector = event.sector;
    readOut.sectorDescription = event.sectorDescription;
    m_statusLine->ShowPointer(readOut);
    event.Skip();
}

void zvkQZRContainer::OnVideoPlay(wxCommandEvent& event)
{
    // The disabled scroll bar also stops the wheel, as OnMouseWheel asks whether it is enabled.
    m_scrollBar->Enable(false);
    for (zvkQZRDataWindow* item : m_items) {
        // The playing item stays enabled so that it can still be operated.
        if (item != event.GetEventObject())
            item->Enable(false);
    }
    passOn(event);
}

void zvkQZRContainer::OnVideoStop(wxCommandEvent& event)
{
    // In a disabled container the items stay disabled when a video ends.
    if (m_enabled) {
        m_scrollBar->Enable(true);
        for (zvkQZRDataWindow* item : m_items)
            item->Enable(true);
    }
    passOn(event);
}

void zvkQZRContainer::OnItemNotice(wxCommandEvent& event)
{
    passOn(event);
}

void zvkQZRContainer::OnItemSelection(wxCommandEvent& event)
{
    // The total is the number of paths, not of windows, because in list view one window stands for
    // all files.
    showCounts(static_cast<int>(m_paths.size()));
    passOn(event);
}

void zvkQZRContainer::OnItemHighlighted(wxCommandEvent& event)
{
    // HandleKey tells the grid's key rules whether the focus is inside the item area, so
    // highlighting an item brings it there.
    m_itemArea->SetFocus();
    for (zvkQZRDataWindow* item : m_items) {
        // Taking the highlight from the other items leaves at most one highlighted. This must come
        // before passOn, after which the sender would be the container and match no item.
        if (item != event.GetEventObject() && item->IsHighlighted())
            item->SetHighlighted(false);
    }
    passOn(event);
}

void zvkQZRContainer::OnItemDoubleClick(wxCommandEvent& event)
{
    const int index = itemIndexOf(event.GetEventObject());
    if (index < 0)
        return;
    // The click switches between two views: from a single cell back to the fitted grid, and from
    // more cells to the clicked item at its largest.
    if (m_grid.GetColumns() * m_grid.GetRows() == 1) {
        FitToWindow();
    } else {
        // SetMaximalEnlargement hands the highlighted index to the grid, so the clicked item must
        // be highlighted before it.
        HighlightItem(index);
        SetMaximalEnlargement();
    }
    // The new layout moves the windows, so the pointer is brought back onto the highlighted item.
    if (zvkQZRDataWindow* highlighted = GetItem(GetHighlightedIndex()))
        highlighted->MoveMouseToCentre();
}

// A right double click means nothing to the gallery and goes no further.
void zvkQZRContainer::OnItemRightDoubleClick(wxCommandEvent&)
{
}

void zvkQZRContainer::OnPopupOpening(wxCommandEvent& event)
{
    m_popupOpen = true;
    // The cast is unchecked: whoever sends this event must put a zvkMenu pointer in its client
    // data.
    auto* menu = static_cast<zvkMenu*>(event.GetClientData());
    m_popupItem = GetItem(itemIndexOf(event.GetEventObject()));
    // Only a menu of one of the gallery's items gets the container's entries; for another sender
    // just the open flag is set.
    if (menu && m_popupItem)
        addPopupEntries(*menu);
}

void zvkQZRContainer::OnPopupClosed(wxCommandEvent& event)
{
    m_popupOpen = false;
    m_popupItem = nullptr;
    event.Skip();
}

void zvkQZRContainer::OnListBox(wxCommandEvent& event)
{
    if (isListView())
        showListRow(event.GetSelection());
}

void zvkQZRContainer::OnSectorsChanged(wxCommandEvent& event)
{
    const zvkQZRDataWindow* changed = GetItem(itemIndexOf(event.GetEventObject()));
    if (changed && AreSectorsSynchronized()) {
        // A copy: giving the set to the items changes the one it came from.
        const zvkQZRSectorSet sectors = changed->GetImage().GetAttributes().GetSectorSet();
        // The set is stored as well, so that giveSettings can give it to items made later.
        m_attributes.SetSectorSet(sectors);
        for (zvkQZRDataWindow* item : m_items)
            item->SetSectorSet(sectors);
    }
    passOn(event);
}

void zvkQZRContainer::OnLeftUp(wxMouseEvent& event)
{
    // The focus returns to the item area so that the gallery's keys work after a click beside the
    // items.
    m_itemArea->SetFocus();
    event.Skip();
}

// The wheel anywhere over the gallery scrolls it by a row a notch, while
// its scroll bar scrolls.
void zvkQZRContainer::OnMouseWheel(wxMouseEvent& event)
{
    const int notch = event.GetWheelDelta();
    // These tests also keep the divisions below valid: neither the notch nor the column count may
    // be zero.
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || notch <= 0 || !m_scrollBar->IsEnabled() ||
        m_grid.GetColumns() <= 0) {
        event.Skip();
        return;
    }
    // Fine wheels turn by parts of a notch.
    m_wheelRotation += event.GetWheelRotation();
    // The division drops the fraction and the rest is carried over. With a notch of 120, turns of
    // 40 give no row until the third makes 120; a turn of -150 gives -1 row and leaves -30.
    const int rows = m_wheelRotation / notch;
    m_wheelRotation -= rows * notch;
    if (rows == 0)
        return;
    updateGridArea();
    // A positive turn goes up. With 4 columns and item 12 first, the view is at row 3, and one
    // notch leads to row 2; row 0 is the limit.
    m_grid.ScrollToRow(std::max(m_grid.GetFirstVisible() / m_grid.GetColumns() - rows, 0));
    takeGridHighlight();
    Arrange();
}

// The container carries out what its grid engine decides: the sizes it
// works on, placing the item windows, the scroll bar, zooming, resizing and
// the keys.
#include "container/gui/qzr_container.h"

#include "container/container_grid_keys.h"
#include "container/gui/container_gallery_panel.h"
#include "container/gui/container_key_codes.h"
#include "container/gui/gallery_item_area.h"
#include "uikit/scroll_bar.h"
#include "views/qzr_data_window.h"

#include <wx/splitter.h>

#include <algorithm>

// Brings the grid engine up to date with the real windows and carries its results back to them. A
// layout command here has a fixed order: updateGridArea feeds in sizes, item count and highlight,
// the grid decides, takeGridHighlight adopts its highlight, and Arrange moves the windows. Arrange
// uses the grid as it stands, so it must come last. HandleKey lets the grid's key rules choose a
// command and then runs it through these same methods.
void zvkQZRContainer::updateGridArea()
{
    int scrollBarWidth = m_scrollBar->GetSize().x;
    // Before its first layout the scroll bar may have no width yet; its best size stands in for
    // it.
    if (scrollBarWidth <= 0)
        scrollBarWidth = m_scrollBar->GetBestSize().x;
    // The width is the gallery's and the height the item area's, with the scroll bar's width given
    // separately.
    m_grid.SetArea(m_gallery->GetClientSize().x, m_itemArea->GetClientSize().y, scrollBarWidth);
    // While loading, the grid already holds a cell for every file.
    m_grid.SetItemCount(std::max(GetItemCount(), m_loadingSlots));
    m_grid.SetHighlighted(GetHighlightedIndex());
}

void zvkQZRContainer::takeGridHighlight()
{
    const int wanted = m_grid.GetHighlighted();
    // Without a wish from the grid, or with one already met, nothing is set, so the item is not
    // highlighted again.
    if (wanted >= 0 && wanted != GetHighlightedIndex()) {
        if (zvkQZRDataWindow* item = GetItem(wanted))
            item->SetHighlighted(true);
    }
}

// Only the grid changes here; the windows stay where they are until Arrange is called.
void zvkQZRContainer::LayoutForCells(int cells, zvkGridPreference preference)
{
    updateGridArea();
    m_grid.LayoutForCells(cells, preference);
}

void zvkQZRContainer::placeItem(int index)
{
    zvkQZRDataWindow* item = GetItem(index);
    if (!item)
        return;
    // An item without a cell in the present view has no placement and is hidden rather than moved.
    if (const std::optional<zvkRect> cell = m_grid.GetItemPlacement(index)) {
        item->SetSize(cell->position.x, cell->position.y, cell->size.x, cell->size.y);
        item->Show();
        item->Refresh(false);
    } else {
        item->Hide();
    }
}

void zvkQZRContainer::Arrange()
{
    for (int i = 0; i < GetItemCount(); ++i)
        placeItem(i);
    m_gallery->ApplyScrollBar(m_grid.GetScrollBar());
    Refresh(false);
}

// Unlike MakeItemVisible, this moves only the grid's view. The caller has to follow it with
// Arrange, as LoadFiles and HandleKey do.
void zvkQZRContainer::ScrollTo(int index)
{
    updateGridArea();
    m_grid.ScrollTo(index);
    takeGridHighlight();
}

void zvkQZRContainer::MakeItemVisible(int index)
{
    updateGridArea();
    m_grid.MakeItemVisible(index);
    takeGridHighlight();
    Arrange();
}

void zvkQZRContainer::FitToWindow()
{
    updateGridArea();
    m_grid.FitToWindow();
    takeGridHighlight();
    Arrange();
}

void zvkQZRContainer::SetMaximalEnlargement()
{
    if (m_items.empty())
        return;
    updateGridArea();
    m_grid.SetMaximalEnlargement();
    takeGridHighlight();
    Arrange();
}

// The windows are already placed when this returns, so afterRemoval can compare the grid's cells
// before and after each call.
void zvkQZRContainer::ZoomIn()
{
    updateGridArea();
    m_grid.ZoomIn();
    takeGridHighlight();
    Arrange();
}

void zvkQZRContainer::ZoomOut()
{
    updateGridArea();
    m_grid.ZoomOut();
    takeGridHighlight();
    Arrange();
}

void zvkQZRContainer::onGalleryResized()
{
    // The gallery is resized while the splitter is made, before the rest.
    if (!m_reference.GetWindow())
        return;
    updateGridArea();
    m_grid.FollowResize();
    takeGridHighlight();
    Arrange();
}

void zvkQZRContainer::OnScroll(wxScrollEvent& event)
{
    updateGridArea();
    // The scroll bar's position is a row number, not an item index.
    m_grid.ScrollToRow(event.GetPosition());
    takeGridHighlight();
    Arrange();
}

void zvkQZRContainer::OnSize(wxSizeEvent& event)
{
    // The splitter fills the container's width; a width that cannot hold
    // both panes (the container not laid out yet) is not one to keep a share
    // of.
    const int width = GetClientSize().x;
    // With a minimum pane size of 100, widths below 200 are passed over and the last usable width
    // is kept.
    if (m_splitter && width >= 2 * m_splitter->GetMinimumPaneSize()) {
        if (m_splitter->IsSplit()) {
            // The share is worked out against the previous width, so m_splitterWidth may be
            // renewed only after this.
            m_sashPosition = zvkKeepSashShare(m_sashPosition, m_splitterWidth, width);
            m_splitter->SetSashPosition(m_sashPosition);
        }
        m_splitterWidth = width;
    }
    // The panel's handler lays out and repaints; an unchanged size needs
    // only the layout.
    if (m_size.Changes(event.GetSize()))
        event.Skip();
    else
        Layout();
}

void zvkQZRContainer::OnSashMoved(wxSplitterEvent& event)
{
    // The position must be stored before the size event goes out, because OnSize sets the sash
    // from m_sashPosition and would otherwise put it back.
    m_sashPosition = event.GetSashPosition();
    // The event carries the present size, so the panes are laid out anew although the container
    // itself has not grown or shrunk.
    wxSizeEvent resized(GetSize(), GetId());
    resized.SetEventObject(this);
    GetEventHandler()->ProcessEvent(resized);
    event.Skip();
}

bool zvkQZRContainer::HandleKey(const wxKeyEvent& event)
{
    const wxWindow* focus = wxWindow::FindFocus();
    bool focusInItemArea = false;
    // The focus may be in a child window deep inside an item, so its parents are followed upwards;
    // with no focus at all the answer stays false.
    for (const wxWindow* window = focus; window && !focusInItemArea; window = window->GetParent())
        focusInItemArea = window == m_itemArea;

    updateGridArea();
    zvkGridKeyInput input;
    input.key = zvkGridKeyFromKeyCode(event.GetKeyCode());
    input.control = event.ControlDown();
    input.popupOpen = m_popupOpen;
    input.focusInItemArea = focusInItemArea;
    input.selectionCommands = m_options.selectionCommands;
    const zvkGridKeyDecision decision = zvkDecideGridKey(m_grid, input);
    // False tells the caller that the gallery has no use for the key.
    if (!decision.used)
        return false;

    // A decision need not name an existing item, so the cases that use the pointer test it first.
    zvkQZRDataWindow* item = GetItem(decision.item);
    switch (decision.command) {
    case zvkGridKeyCommand::OpenPopup:
        if (item)
            item->ShowPopupMenu(-1, -1);
        break;
    case zvkGridKeyCommand::Highlight:
        HighlightItem(decision.item);
        break;
    case zvkGridKeyCommand::Unhighlight:
        if (item)
            item->SetHighlighted(false);
        break;
    case zvkGridKeyCommand::ToggleSelection:
        if (item)
            item->SetSelected(!item->IsSelected());
        break;
    case zvkGridKeyCommand::InvertSelection:
        for (zvkQZRDataWindow* each : m_items)
            each->SetSelected(!each->IsSelected());
        break;
    case zvkGridKeyCommand::FitToWindow:
        FitToWindow();
        break;
    case zvkGridKeyCommand::ZoomIn:
        ZoomIn();
        break;
    case zvkGridKeyCommand::ZoomOut:
        if (!m_items.empty())
            ZoomOut();
        break;
    case zvkGridKeyCommand::MaximalEnlargement:
        SetMaximalEnlargement();
        break;
    case zvkGridKeyCommand::RemoveItems:
        // This may destroy the window that item points to, so the pointer must not be used after
        // the switch.
        removeItemsByKey();
        break;
    case zvkGridKeyCommand::None:
        break;
    }
    // Scrolling comes after the command, so it starts from the layout the command has left.
    if (decision.scrollTo) {
        ScrollTo(*decision.scrollTo);
        Arrange();
    }
    return true;
}

/*
 * Lays out the item area beside a scroll bar and passes what happens there on to the container. A
 * new size goes through the base class to the container's resize rule; the container's scroll
 * figures come back through ApplyScrollBar, which may change the width left for the items. Mouse
 * events are moved into the container's coordinates and processed by its handler.
 */
#include "container/gui/container_gallery_panel.h"

#include "container/gui/container_status_line.h"
#include "container/gui/gallery_item_area.h"
#include "uikit/scroll_bar.h"
#include "uikit/window_ids.h"

#include <wx/sizer.h>

namespace {

// The item area's margin on every side.
constexpr int itemAreaBorder = 2;

} // namespace

wxBEGIN_EVENT_TABLE(zvkContainerGalleryPanel, zvkPanel)
    EVT_SIZE(zvkContainerGalleryPanel::OnSize)
    EVT_LEFT_DOWN(zvkContainerGalleryPanel::OnMouseEvent)
    EVT_LEFT_UP(zvkContainerGalleryPanel::OnMouseEvent)
    EVT_MIDDLE_DOWN(zvkContainerGalleryPanel::OnMouseEvent)
    EVT_MIDDLE_UP(zvkContainerGalleryPanel::OnMouseEvent)
    EVT_RIGHT_DOWN(zvkContainerGalleryPanel::OnMouseEvent)
    EVT_RIGHT_UP(zvkContainerGalleryPanel::OnMouseEvent)
    EVT_MOTION(zvkContainerGalleryPanel::OnMouseEvent)
    EVT_LEFT_DCLICK(zvkContainerGalleryPanel::OnMouseEvent)
    EVT_MIDDLE_DCLICK(zvkContainerGalleryPanel::OnMouseEvent)
    EVT_RIGHT_DCLICK(zvkContainerGalleryPanel::OnMouseEvent)
    EVT_MOUSEWHEEL(zvkContainerGalleryPanel::OnMouseEvent)
wxEND_EVENT_TABLE()

zvkContainerGalleryPanel::zvkContainerGalleryPanel(wxWindow* parent, wxWindow* container,
                                                   std::function<void()> resizeRule)
    : zvkPanel(parent), m_container(container), m_resizeRule(std::move(resizeRule))
{
    m_itemArea = new zvkGalleryItemArea(this);
    // A child of the container, not of this panel, so it is not added to the row below.
    m_statusLine = new zvkQZRContainerStatusLine(container);
    m_scrollBar = new zvkScrollBar(this, zvkIds.ContainerScrollBar.GetId(), wxDefaultPosition, wxDefaultSize,
                                   wxSB_VERTICAL);
    m_sizer = new wxBoxSizer(wxHORIZONTAL);
    m_sizer->Add(m_itemArea, 1, wxEXPAND | wxALL, itemAreaBorder);
    m_sizer->Add(m_scrollBar, 0, wxEXPAND);
    m_sizer->Show(m_scrollBar, false);
    SetSizer(m_sizer);
}

void zvkContainerGalleryPanel::OnSize(wxSizeEvent& event)
{
    // The item area and the scroll bar depend on nothing but this size and
    // whether the bar is shown, which lays the row out itself.
    if (!m_size.Changes(event.GetSize()))
        return;
    // The base class handles the size first, so that the rule runs after it.
    zvkPanel::OnSize(event);
    if (m_resizeRule)
        m_resizeRule();
}

void zvkContainerGalleryPanel::ApplyScrollBar(const zvkGridScrollBar& bar)
{
    m_scrollBar->SetScrollbar(bar.position, bar.thumb, bar.range, bar.page);
    // The row is laid out only when the bar appears or goes; a change of its figures alone leaves
    // the item area's size as it was.
    if (m_sizer->IsShown(m_scrollBar) != bar.shown) {
        m_sizer->Show(m_scrollBar, bar.shown);
        Layout();
    }
}

// The item area hands its mouse events here; they belong to the container.
void zvkContainerGalleryPanel::OnMouseEvent(wxMouseEvent& event)
{
    if (!m_container) {
        event.Skip();
        return;
    }
    // Positions are relative to the window that got the event, so they go through screen
    // coordinates to become the container's. The event is not skipped afterwards, so its handling
    // ends with the container.
    event.SetPosition(m_container->ScreenToClient(ClientToScreen(event.GetPosition())));
    m_container->GetEventHandler()->ProcessEvent(event);
}

#pragma once
// The right pane of the container: the item area in which the container
// places its item windows, and the vertical scroll bar that scrolls the grid
// by rows. It also makes the container's status line.
#include "container/container_grid.h"
#include "uikit/panel.h"
#include "uikit/size_tracker.h"

#include <functional>

class wxBoxSizer;
class zvkGalleryItemArea;
class zvkQZRContainerStatusLine;
class zvkScrollBar;

class zvkContainerGalleryPanel : public zvkPanel {
public:
    // The status line belongs to the container, which lays it out under its
    // splitter; the item area's mouse events reach the container too.
    // resizeRule is the container's answer to a new size of this panel.
    zvkContainerGalleryPanel(wxWindow* parent, wxWindow* container, std::function<void()> resizeRule);

    zvkGalleryItemArea* GetItemArea() const { return m_itemArea; }
    zvkQZRContainerStatusLine* GetStatusLine() const { return m_statusLine; }
    zvkScrollBar* GetScrollBar() const { return m_scrollBar; }
    wxBoxSizer* GetRowSizer() const { return m_sizer; }

    // Sets the scroll bar's figures; it is shown only while it scrolls.
    void ApplyScrollBar(const zvkGridScrollBar& bar);

private:
    void OnSize(wxSizeEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    wxWindow* m_container;
    std::function<void()> m_resizeRule;
    zvkSizeTracker m_size;
    zvkGalleryItemArea* m_itemArea = nullptr;
    zvkQZRContainerStatusLine* m_statusLine = nullptr;
    zvkScrollBar* m_scrollBar = nullptr;
    wxBoxSizer* m_sizer = nullptr;

    wxDECLARE_EVENT_TABLE();
};

/*
 * Connects the fitting rules to a live window. Size events and the ratio and margin setters all
 * end in Fit(), which computes the rectangle for the current client area and gives it to the child
 * or, without one, to PlaceContent(). The size queries use the same geometry.
 */
#include "uikit/fitting_panel.h"

#include "uikit/window_housekeeping.h"
#include "uikit/wx_rect.h"

wxBEGIN_EVENT_TABLE(zvkFittingPanel, zvkPanel)
    EVT_MOUSE_EVENTS(zvkFittingPanel::OnMouseEvent)
    EVT_SIZE(zvkFittingPanel::OnSize)
wxEND_EVENT_TABLE()

zvkFittingPanel::zvkFittingPanel(wxWindow* parent, int flags, wxWindowID id, const wxPoint& position,
                                 const wxSize& size, long style, const wxString& name)
    : zvkPanel(parent, id, position, size, style, name)
{
    m_geometry.flags = flags;
}

zvkFittingGeometry zvkFittingPanel::geometry() const
{
    // The public minimums are copied in at each call, so an owner's direct write counts from the
    // next query; it starts no layout by itself.
    zvkFittingGeometry geometry = m_geometry;
    geometry.minWidth = minWidth;
    geometry.minHeight = minHeight;
    geometry.secondMinWidth = secondMinWidth;
    geometry.secondMinHeight = secondMinHeight;
    return geometry;
}

void zvkFittingPanel::SetAspectRatio(int width, int height)
{
    if (!m_geometry.SetAspectRatio(width, height))
        return;
    // Drops the cached best size, so that the next query asks DoGetBestSize() again with the new
    // ratio.
    InvalidateBestSize();
    Fit();
}

void zvkFittingPanel::SetOuterMargins(int left, int top, int right, int bottom)
{
    m_geometry.outer = {left, top, right, bottom};
    InvalidateBestSize();
    Fit();
}

void zvkFittingPanel::SetInnerMargins(int left, int top, int right, int bottom)
{
    m_geometry.inner = {left, top, right, bottom};
    InvalidateBestSize();
    Fit();
}

void zvkFittingPanel::Relayout()
{
    Fit();
    if (m_child)
        zvkRedrawWindow(this, false);
}

void zvkFittingPanel::Fit()
{
    const wxSize client = GetClientSize();
    const wxRect rect = ComputeChildRect(client.x, client.y);
    // Without a child the rectangle, inner margins included, goes to the virtual PlaceContent(),
    // and Layout() is not called.
    if (!m_child) {
        PlaceContent(rect.x, rect.y, rect.width, rect.height);
        return;
    }
    m_child->SetSize(rect, wxSIZE_AUTO);
    Layout();
}

int zvkFittingPanel::GetMinWidth() const
{
    return geometry().GetMinWidth();
}

int zvkFittingPanel::GetMinHeight() const
{
    return geometry().GetMinHeight();
}

int zvkFittingPanel::GetWidthForHeight(int height) const
{
    return geometry().GetWidthForHeight(height);
}

int zvkFittingPanel::GetHeightForWidth(int width) const
{
    return geometry().GetHeightForWidth(width);
}

wxRect zvkFittingPanel::ComputeChildRect(int clientWidth, int clientHeight) const
{
    return zvkToWxRect(geometry().ComputeChildRect(clientWidth, clientHeight));
}

wxRect zvkFittingPanel::GetChildRect(const wxSize& size) const
{
    return ComputeChildRect(size.x, size.y);
}

// Does nothing here; a derived panel with content of its own overrides it.
void zvkFittingPanel::PlaceContent(int, int, int, int)
{
}

wxSize zvkFittingPanel::DoGetBestSize() const
{
    const zvkPoint best = geometry().GetBestSize();
    return {best.x, best.y};
}

void zvkFittingPanel::OnMouseEvent(wxMouseEvent& event)
{
    zvkForwardMouseEventToParent(this, event);
}

void zvkFittingPanel::OnSize(wxSizeEvent&)
{
    // The event is not skipped, so handlers further down the chain do not run.
    Relayout();
}

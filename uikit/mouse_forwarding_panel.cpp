/*
 * Sends the mouse events listed in its table through a single handler, which passes each one on to
 * the parent.
 */
#include "uikit/mouse_forwarding_panel.h"

#include "uikit/window_housekeeping.h"

// Mouse events are not command events, so wx does not propagate them to the parent by itself; each
// type to be forwarded needs its own entry here.
wxBEGIN_EVENT_TABLE(zvkMouseForwardingPanel, zvkPanel)
    EVT_LEFT_DOWN(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_LEFT_UP(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_MIDDLE_DOWN(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_MIDDLE_UP(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_RIGHT_DOWN(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_RIGHT_UP(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_MOTION(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_LEFT_DCLICK(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_MIDDLE_DCLICK(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_RIGHT_DCLICK(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_LEAVE_WINDOW(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_ENTER_WINDOW(zvkMouseForwardingPanel::OnMouseEvent)
    EVT_MOUSEWHEEL(zvkMouseForwardingPanel::OnMouseEvent)
wxEND_EVENT_TABLE()

zvkMouseForwardingPanel::zvkMouseForwardingPanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                 const wxSize& size, long style, const wxString& name)
    : zvkPanel(parent, id, position, size, style, name)
{
}

void zvkMouseForwardingPanel::OnMouseEvent(wxMouseEvent& event)
{
    // The panel goes along because the event's position is relative to it: (3, 4) in a panel at
    // (10, 20) is (13, 24) for the parent.
    zvkForwardMouseEventToParent(this, event);
}

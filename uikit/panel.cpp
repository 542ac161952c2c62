/*
 * Implements a panel whose colours come from its parent and whose look depends on drawFrame: off,
 * painting and erasing go to the toolkit; on, OnPaint() draws the card and erasing is suppressed.
 * Both handlers must test the same flag, or the card would flicker or a plain panel would lose its
 * background.
 */
#include "uikit/panel.h"

#include "uikit/window_housekeeping.h"

#include <wx/dcclient.h>
#include <wx/frame.h>

wxIMPLEMENT_DYNAMIC_CLASS(zvkPanel, wxPanel);

wxBEGIN_EVENT_TABLE(zvkPanel, wxPanel)
    EVT_MOUSE_EVENTS(zvkPanel::OnMouseEvent)
    EVT_PAINT(zvkPanel::OnPaint)
    EVT_ERASE_BACKGROUND(zvkPanel::OnEraseBackground)
    EVT_SIZE(zvkPanel::OnSize)
    EVT_SYS_COLOUR_CHANGED(zvkPanel::OnSysColourChanged)
wxEND_EVENT_TABLE()

zvkPanel::zvkPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                   const wxString& name)
{
    Create(parent, id, position, size, style, name);
}

bool zvkPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                      const wxString& name)
{
    // Colours given before the window exists are styled once, as it is made.
    if (parent && !dynamic_cast<wxFrame*>(parent)) {
        SetBackgroundColour(parent->GetBackgroundColour());
        SetForegroundColour(parent->GetForegroundColour());
    }
    return wxPanel::Create(parent, id, position, size, style, name);
}

void zvkPanel::OnMouseEvent(wxMouseEvent& event)
{
    if (forwardMouse && GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(event);
}

void zvkPanel::OnPaint(wxPaintEvent& event)
{
    if (!drawFrame) {
        // Skipping before any wxPaintDC is made leaves the paint event whole for the default
        // handler.
        event.Skip();
        return;
    }
    wxPaintDC dc(this);
    const wxSize size = GetSize();
    const wxColour outside = GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    dc.SetPen(wxPen(outside, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(outside, wxBRUSHSTYLE_SOLID));
    // The full rectangle goes first, so the parent's colour stays visible in the corners that the
    // rounded rectangle leaves free.
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetPen(framePen);
    dc.SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc.DrawRoundedRectangle(0, 0, size.x, size.y, frameRadius);
}

void zvkPanel::OnEraseBackground(wxEraseEvent& event)
{
    // The card's painting covers every pixel.
    if (!drawFrame)
        event.Skip();
}

void zvkPanel::OnSize(wxSizeEvent&)
{
    if (GetAutoLayout())
        Layout();
    // The card's outline depends on the panel's size, so a resize needs more than the newly
    // exposed strip.
    zvkRedrawWindow(this, false);
}

// Without Skip() the event stops here and the base class's handler does not run.
void zvkPanel::OnSysColourChanged(wxSysColourChangedEvent&)
{
}

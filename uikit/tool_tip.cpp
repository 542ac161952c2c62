/*
 * Shows text in a frame that its single static-text child fills: the child carries the colours and
 * the border, and its size becomes the frame's. The constructor prepares the GTK window before it
 * is first shown, then sets the text. Placing uses the current size, so a new text must be set
 * before MoveNear, not after it.
 */
#include "uikit/tool_tip.h"

#include "uikit/static_text.h"
#include "uikit/tool_tip_position.h"
#include "uikit/window_housekeeping.h"
#include "uikit/work_area.h"

#include <gtk/gtk.h>

wxBEGIN_EVENT_TABLE(zvkToolTip, wxFrame)
    EVT_LEFT_DOWN(zvkToolTip::OnMouseEvent)
    EVT_LEFT_UP(zvkToolTip::OnMouseEvent)
    EVT_MIDDLE_DOWN(zvkToolTip::OnMouseEvent)
    EVT_MIDDLE_UP(zvkToolTip::OnMouseEvent)
    EVT_RIGHT_DOWN(zvkToolTip::OnMouseEvent)
    EVT_RIGHT_UP(zvkToolTip::OnMouseEvent)
    EVT_MOTION(zvkToolTip::OnMouseEvent)
    EVT_LEFT_DCLICK(zvkToolTip::OnMouseEvent)
    EVT_MIDDLE_DCLICK(zvkToolTip::OnMouseEvent)
    EVT_RIGHT_DCLICK(zvkToolTip::OnMouseEvent)
    EVT_LEAVE_WINDOW(zvkToolTip::OnMouseEvent)
    EVT_ENTER_WINDOW(zvkToolTip::OnMouseEvent)
    EVT_MOUSEWHEEL(zvkToolTip::OnMouseEvent)
    EVT_ERASE_BACKGROUND(zvkToolTip::OnEraseBackground)
wxEND_EVENT_TABLE()

zvkToolTip::zvkToolTip(wxWindow* parent, const std::string& text)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
              wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR, "frame"),
      m_text(new zvkStaticText(this, wxID_ANY, "", 0x11, wxSize(0, 0), true, false))
{
    // Kept out of the window manager's stacking, as GTK's own tooltips are:
    // a window manager puts an unfocused new window beneath the active one,
    // whatever it asks for.
    GtkWindow* window = GTK_WINDOW(GetHandle());
    gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_TOOLTIP);
    // Realizing creates the GDK window that the next line needs; without it there is none to
    // fetch. Override-redirect has to be set before the window is mapped, hence here and not in
    // Show.
    gtk_widget_realize(GTK_WIDGET(window));
    gdk_window_set_override_redirect(gtk_widget_get_window(GTK_WIDGET(window)), true);
    m_text->SetForegroundColour(*wxBLACK, true);
    m_text->SetBorder(true, wxPen(*wxBLACK, 2));
    m_text->SetBackgroundColour(wxColour(255, 255, 225), true);
    SetText(text);
}

void zvkToolTip::SetText(const std::string& text)
{
    m_text->SetText(text, true);
    // Read after the new text is in, since the frame takes its size from the child.
    SetSize(m_text->GetClientSize());
    zvkRedrawWindow(this, false);
}

void zvkToolTip::MoveNear(int x, int y, int referenceX, int referenceY)
{
    Move(zvkPlaceToolTip(wxPoint(x, y), wxPoint(referenceX, referenceY), GetSize(), zvkGetWorkAreaSize()));
}

bool zvkToolTip::Show(bool show)
{
    // A tooltip only shows: the window under the pointer keeps the focus.
    if (show)
        gtk_window_set_focus_on_map(GTK_WINDOW(GetHandle()), false);
    return wxFrame::Show(show);
}

void zvkToolTip::OnMouseEvent(wxMouseEvent& event)
{
    // The result is dropped and the event not skipped, so without a parent it ends here.
    zvkForwardMouseEventToParent(this, event);
}

// Handled without Skip(), which keeps the toolkit from erasing the background itself.
void zvkToolTip::OnEraseBackground(wxEraseEvent&)
{
}

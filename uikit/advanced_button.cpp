/*
 * Runs a button that paints itself. Mouse handlers pass each step to m_state, which keeps the
 * press, toggle and hover state, and then repaint; OnPaint hands that state to DrawItem, which
 * draws into a bitmap that is copied to the screen. Mouse and keyboard both end in Click, the one
 * place that sends the button event. Label, bitmap, margins and border decide the best size, so a
 * change to one of them must invalidate the cached value.
 */
#include "uikit/advanced_button.h"

#include "uikit/colour_functions.h"
#include "uikit/disabled_bitmap.h"
#include "uikit/paint_buffer.h"
#include "uikit/window_housekeeping.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(zvkAdvancedButton, wxControl);

wxBEGIN_EVENT_TABLE(zvkAdvancedButton, wxControl)
    EVT_PAINT(zvkAdvancedButton::OnPaint)
    EVT_ERASE_BACKGROUND(zvkAdvancedButton::OnEraseBackground)
    EVT_SET_FOCUS(zvkAdvancedButton::OnFocusChange)
    EVT_KILL_FOCUS(zvkAdvancedButton::OnFocusChange)
    EVT_MOTION(zvkAdvancedButton::OnMotion)
    EVT_ENTER_WINDOW(zvkAdvancedButton::OnEnter)
    EVT_LEAVE_WINDOW(zvkAdvancedButton::OnLeave)
    EVT_LEFT_DOWN(zvkAdvancedButton::OnLeftDown)
    // A quick second press comes as a double click; it is a press all the same.
    EVT_LEFT_DCLICK(zvkAdvancedButton::OnLeftDown)
    EVT_LEFT_UP(zvkAdvancedButton::OnLeftUp)
    EVT_MOUSE_CAPTURE_LOST(zvkAdvancedButton::OnCaptureLost)
    EVT_KEY_DOWN(zvkAdvancedButton::OnKeyDown)
    EVT_KEY_UP(zvkAdvancedButton::OnKeyUp)
wxEND_EVENT_TABLE()

namespace {

// An unset colour counts as black, as it does in the colour arithmetic of
// the system the buttons come from.
wxColour orBlack(const wxColour& colour)
{
    return colour.IsOk() ? colour : *wxBLACK;
}

} // namespace

zvkAdvancedButton::zvkAdvancedButton(wxWindow* parent, int id, const std::string& label, const wxBitmap& bitmap,
                                     unsigned style, const wxPoint& position, const wxSize& size)
{
    Create(parent, id, label, bitmap, style, position, size);
}

bool zvkAdvancedButton::Create(wxWindow* parent, int id, const std::string& label, const wxBitmap& bitmap,
                               unsigned style, const wxPoint& position, const wxSize& size)
{
    // Style and press state are set before the window is made, so events sent during creation
    // already find them in place.
    m_style = style;
    m_state = zvkButtonPressState((style & zvkAdvancedButtonToggle) != 0);
    // Every pixel is painted from the back buffer.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, position, wxDefaultSize, wxBORDER_NONE, wxDefaultValidator, "zvkButton"))
        return false;
    // The colours must be there before SetLabel, which picks a label colour by the background when
    // it gets none.
    SetBackgroundColour(parent->GetBackgroundColour());
    SetForegroundColour(parent->GetForegroundColour());
    m_normalBitmap = bitmap;
    m_disabledBitmap = GenerateDisabledBitmap(bitmap);
    SetLabel(label, zvkMarkupAlignCentre | zvkMarkupAlignMiddle, wxNullColour, zvkGetStandardFont(), 2, 2);
    // Replaces the standard font just given to the label and measures it again, so it has to come
    // before the best size is asked for.
    SetFont(parent->GetFont());

    const wxSize best = GetBestSize();
    // Each axis left at -1 takes the best size: (100, -1) with a best size of 60 by 24 gives 100
    // by 24.
    SetSize(size.x == -1 ? best.x : size.x, size.y == -1 ? best.y : size.y);
    SetBackgroundColour(GetBackgroundColour());
    SetForegroundColour(GetForegroundColour());
    return true;
}

void zvkAdvancedButton::SetLabel(const std::string& text, unsigned flags, const wxColour& colour, const wxFont& font,
                                 int horizontalMargin, int verticalMargin)
{
    // The black here is a placeholder; SetLabelColour below sets the real colour together with its
    // disabled variant.
    m_label = zvkMarkupTextBox(text, flags, font, *wxBLACK, false, *wxBLACK_PEN, wxNullBrush, true);
    // An empty label gets no margins from here, so they do not widen a button that shows only a
    // bitmap.
    if (!text.empty()) {
        m_label.leftMargin = m_label.rightMargin = horizontalMargin;
        m_label.topMargin = m_label.bottomMargin = verticalMargin;
    }
    measureLabel();
    wxColour labelColour = colour;
    // Without a given colour the label contrasts with the background: white below a sum of 500,
    // black from 500 on.
    if (!labelColour.IsOk())
        labelColour = channelSum(GetBackgroundColour()) < 500 ? *wxWHITE : *wxBLACK;
    SetLabelColour(labelColour);
}

void zvkAdvancedButton::measureLabel()
{
    // The extent is stored because DoGetBestSize has no device context to measure with.
    zvkPaintBufferDC dc(*this);
    const zvkPoint extent = m_label.GetExtent(dc, zvkRect(0, 0, 0, 0));
    m_labelWidth = extent.x;
    m_labelHeight = extent.y;
    InvalidateBestSize();
}

bool zvkAdvancedButton::SetFont(const wxFont& font)
{
    // The font goes to the label and not to the base class. The button keeps its size even if the
    // label has outgrown it.
    m_label.SetFont(font);
    measureLabel();
    Refresh(false);
    return true;
}

bool zvkAdvancedButton::Enable(bool enable)
{
    // False means the state was already as asked, so there is nothing to repaint.
    if (!wxControl::Enable(enable))
        return false;
    redraw();
    return true;
}

bool zvkAdvancedButton::AcceptsFocusFromKeyboard() const
{
    // The style only keeps keyboard navigation away; a mouse press still sets the focus in
    // OnLeftDown.
    return !(m_style & zvkAdvancedButtonNoFocus) && wxControl::AcceptsFocusFromKeyboard();
}

void zvkAdvancedButton::SetBorder(int width, const wxColour& colour)
{
    m_borderWidth = width;
    m_borderColour = colour;
    m_disabledBorderColour = zvkBlendColours(orBlack(colour), 50, GetBackgroundColour());
    InvalidateBestSize();
    const wxSize best = GetBestSize();
    const wxSize size = GetSize();
    // The button grows where it must but does not shrink: 80 by 20 with a best size of 60 by 24
    // becomes 80 by 24.
    if (best.x > size.x || best.y > size.y)
        SetSize(std::max(best.x, size.x), std::max(best.y, size.y));
}

void zvkAdvancedButton::SetBorderFromBackground(int width)
{
    const wxColour background = GetBackgroundColour();
    // Dark and light backgrounds are shifted in opposite directions, so the border stays visible
    // on both: a sum of 250 gives 80, 251 gives -30.
    SetBorder(width, zvkShiftColour(background, channelSum(background) <= 250 ? 80 : -30, false));
}

void zvkAdvancedButton::SetLabelColour(const wxColour& colour)
{
    m_label.SetColour(colour);
    // Both disabled colours are mixed with the background as it is now, so they are renewed
    // together.
    m_disabledLabelColour = zvkBlendColours(orBlack(colour), 50, GetBackgroundColour());
    m_disabledBorderColour = zvkBlendColours(orBlack(m_borderColour), 50, GetBackgroundColour());
}

void zvkAdvancedButton::SetPressedFaceColour(const wxColour& colour)
{
    m_pressedFaceColour = colour;
    // A disabled button keeps the colour for its next paint instead of repainting now.
    if (IsEnabled())
        Refresh(false);
}

void zvkAdvancedButton::SetPressed(bool pressed)
{
    // Setting the state from code sends no button event.
    if (pressed == m_state.IsPressed())
        return;
    m_state.SetPressed(pressed);
    redraw();
}

void zvkAdvancedButton::SetToggled(bool toggled)
{
    if (!m_state.IsToggleButton())
        return;
    m_state.SetToggled(toggled);
    redraw();
}

void zvkAdvancedButton::ResetHover()
{
    m_state.SetHover(false);
    redraw();
}

void zvkAdvancedButton::SetDisabledThreshold(int threshold, bool invert)
{
    // A threshold outside 0 to 255 leaves everything as it was, the invert flag included.
    if (threshold < 0 || threshold >= 256)
        return;
    m_disabledThreshold = threshold;
    m_invertThreshold = invert;
    // Made from the normal bitmap, so it replaces one given through SetBitmapDisabled.
    m_disabledBitmap = GenerateDisabledBitmap(m_normalBitmap);
}

wxBitmap zvkAdvancedButton::GenerateDisabledBitmap(const wxBitmap& bitmap) const
{
    return zvkGenerateDisabledBitmap(bitmap, m_disabledThreshold, m_invertThreshold);
}

void zvkAdvancedButton::Click()
{
    // Painted first because the handler may take long, for instance by opening a dialog, and the
    // old look would stay on screen meanwhile.
    redraw();
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void zvkAdvancedButton::SetBitmapLabel(const wxBitmap& bitmap)
{
    // The disabled bitmap stays as it is until SetBitmapDisabled or SetDisabledThreshold replaces
    // it.
    m_normalBitmap = bitmap;
    InvalidateBestSize();
    Refresh(false);
}

void zvkAdvancedButton::SetBitmapPressed(const wxBitmap& bitmap)
{
    m_selectedBitmap = bitmap;
    Refresh(false);
}

void zvkAdvancedButton::SetBitmapFocus(const wxBitmap& bitmap)
{
    m_focusBitmap = bitmap;
    Refresh(false);
}

void zvkAdvancedButton::SetBitmapDisabled(const wxBitmap& bitmap)
{
    m_disabledBitmap = bitmap;
    Refresh(false);
}

void zvkAdvancedButton::SetBitmapCurrent(const wxBitmap& bitmap)
{
    m_hoverBitmap = bitmap;
    Refresh(false);
}

void zvkAdvancedButton::SetBitmapMargins(wxCoord x, wxCoord y)
{
    m_margins = wxSize(x, y);
    InvalidateBestSize();
    Refresh(false);
}

int zvkAdvancedButton::frameThickness() const
{
    // The 3D frame takes 2 pixels a side whatever the border width. A plain border takes one more
    // than its width, so 1 gives 2, and no border takes nothing.
    if (m_style & zvkAdvancedButton3DFrame)
        return 2;
    return m_borderWidth > 0 ? m_borderWidth + 1 : 0;
}

wxSize zvkAdvancedButton::DoGetBestSize() const
{
    // With a frame of 2, margins of 3, a 16 by 16 bitmap and a 40 by 14 label, cx and cy are 10.
    // Side by side this gives 10 + 16 + 40 + 3 = 69 by 26; stacked it gives 50 by 10 + 16 + 14 + 3
    // = 43. The extra margin parts bitmap and label and is left out when the label is empty.
    const int f = frameThickness();
    const int cx = 2 * (f + m_margins.x);
    const int cy = 2 * (f + m_margins.y);
    if (!m_normalBitmap.IsOk())
        return wxSize(m_labelWidth + cx, m_labelHeight + cy);
    const int bw = m_normalBitmap.GetWidth();
    const int bh = m_normalBitmap.GetHeight();
    if (m_style & (zvkAdvancedButtonBitmapAbove | zvkAdvancedButtonBitmapBelow))
        return wxSize(cx + std::max(bw, m_labelWidth),
                      cy + bh + m_labelHeight + (m_labelHeight != 0 ? m_margins.y : 0));
    return wxSize(cx + bw + m_labelWidth + (m_labelWidth != 0 ? m_margins.x : 0), cy + std::max(bh, m_labelHeight));
}

void zvkAdvancedButton::redraw()
{
    zvkRedrawWindow(this, true);
}

void zvkAdvancedButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    // A bitmap cannot be made with an empty size.
    if (size.x <= 0 || size.y <= 0)
        return;
    wxBitmap buffer = zvkCreatePaintBuffer(*this, size);
    wxMemoryDC memory(buffer);
    // A new bitmap holds no defined pixels, and antialiased edges let them
    // through.
    memory.SetBackground(wxBrush(GetFaceColour()));
    memory.Clear();
    DrawItem(memory, wxRect(size), m_state.IsPressed(), HasFocus(), !IsEnabled());
    // Drawing may have put another bitmap in the buffer's place.
    const wxBitmap drawn = memory.GetSelectedBitmap();
    // A bitmap must be out of its memory DC before another DC draws it.
    memory.SelectObject(wxNullBitmap);
    dc.DrawBitmap(drawn, 0, 0);
}

// Left empty on purpose: erasing before each paint would flicker, and OnPaint covers the whole
// client area.
void zvkAdvancedButton::OnEraseBackground(wxEraseEvent&)
{
}

void zvkAdvancedButton::OnFocusChange(wxFocusEvent& event)
{
    // The base class needs the focus events too.
    event.Skip();
    Refresh(false);
}

void zvkAdvancedButton::OnMotion(wxMouseEvent& event)
{
    // Repaints only when the state reports a change, not at every movement of the mouse.
    if (m_state.Motion(*this, event))
        redraw();
}

void zvkAdvancedButton::OnEnter(wxMouseEvent& event)
{
    // The pointer can come back with the left button still down, so the state is told which case
    // it is.
    m_state.Enter(event.LeftIsDown());
    redraw();
}

void zvkAdvancedButton::OnLeave(wxMouseEvent&)
{
    m_state.Leave();
    redraw();
}

void zvkAdvancedButton::OnLeftDown(wxMouseEvent&)
{
    // With the capture, the release arrives even when the pointer has left the button. Capturing
    // twice is an error in wxWidgets, hence the check.
    if (!HasCapture())
        CaptureMouse();
    SetFocus();
    m_state.Press();
    OnPressChanged();
    redraw();
}

void zvkAdvancedButton::OnLeftUp(wxMouseEvent&)
{
    // The capture is given up before Click, since a handler that opens a window needs the mouse
    // free.
    if (HasCapture())
        ReleaseMouse();
    const zvkButtonRelease release = m_state.Release();
    // A release without a press held here, such as one begun in another window, does nothing.
    if (release == zvkButtonRelease::NotHeld)
        return;
    OnPressChanged();
    // Click repaints by itself, so only a release that is no click needs redraw here.
    if (release == zvkButtonRelease::Click)
        Click();
    else
        redraw();
}

void zvkAdvancedButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so it must not be released again, and the press ends without a
    // click. wxWidgets requires a window that captures the mouse to handle this event.
    m_state.CaptureLost();
    redraw();
}

// Return on the focused button clicks it and never reaches the dialog's
// default button; Space clicks on release, as a native button does.
void zvkAdvancedButton::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        Click();
        return;
    // Swallowed so that only OnKeyUp acts on it; holding Space down therefore gives one click
    // despite key repeat.
    case WXK_SPACE:
        return;
    default:
        event.Skip();
    }
}

void zvkAdvancedButton::OnKeyUp(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_SPACE)
        Click();
    else
        event.Skip();
}

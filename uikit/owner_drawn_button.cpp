/*
 * Paints a button by hand and turns mouse events into clicks. Apart from the double click, the
 * mouse handlers report to m_state, and Render() reads that state to choose the face, the frame
 * and the shift. Setters and handlers therefore change members first and paint afterwards.
 * repaint() draws at once on a client DC, while a paint event reaches the same Render() through
 * OnPaint(). Faces are fitted to the client area when they are set, not during painting.
 */
#include "uikit/owner_drawn_button.h"

#include "uikit/disabled_bitmap.h"
#include "uikit/fonts.h"
#include "uikit/paint_buffer.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

wxBEGIN_EVENT_TABLE(zvkButton, wxControl)
    EVT_PAINT(zvkButton::OnPaint)
    EVT_ERASE_BACKGROUND(zvkButton::OnEraseBackground)
    EVT_MOTION(zvkButton::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(zvkButton::OnCaptureLost)
    EVT_ENTER_WINDOW(zvkButton::OnEnter)
    EVT_LEAVE_WINDOW(zvkButton::OnLeave)
    EVT_LEFT_DOWN(zvkButton::OnLeftDown)
    EVT_LEFT_UP(zvkButton::OnLeftUp)
    EVT_LEFT_DCLICK(zvkButton::OnLeftDoubleClick)
wxEND_EVENT_TABLE()

namespace {

wxColour systemColour(wxSystemColour index)
{
    return wxSystemSettings::GetColour(index);
}

// A one-pixel line from the first point up to, not including, the second,
// as raster lines are drawn. Filled rectangles land on whole pixels on every
// DC, antialiased ones included.
void drawLine(wxDC& dc, const wxColour& colour, int x1, int y1, int x2, int y2)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    // Only horizontal and vertical lines work: anything not horizontal is drawn as a vertical line
    // at x1. A line running backwards starts one pixel after its excluded end, so from y = 18 to y
    // = 0 it fills rows 1 to 18.
    if (y1 == y2) {
        const int left = x1 < x2 ? x1 : x2 + 1;
        dc.DrawRectangle(left, y1, std::abs(x2 - x1), 1);
    } else {
        const int top = y1 < y2 ? y1 : y2 + 1;
        dc.DrawRectangle(x1, top, 1, std::abs(y2 - y1));
    }
}

// The outer lines of a frame: bottom and right, then left and top.
void drawOuterLines(wxDC& dc, int w, int h, const wxColour& bottomRight, const wxColour& topLeft)
{
    // The right and bottom lines own the top right and bottom left corners: the left line starts
    // at h - 2 and the top line stops before w - 1.
    drawLine(dc, bottomRight, 0, h - 1, w, h - 1);
    drawLine(dc, bottomRight, w - 1, 0, w - 1, h - 1);
    drawLine(dc, topLeft, 0, h - 2, 0, 0);
    drawLine(dc, topLeft, 0, 0, w - 1, 0);
}

// The inner lines: left and top, then bottom and right.
void drawInnerLines(wxDC& dc, int w, int h, const wxColour& topLeft, const wxColour& bottomRight)
{
    drawLine(dc, topLeft, 1, h - 2, 1, 1);
    drawLine(dc, topLeft, 1, 1, w - 2, 1);
    drawLine(dc, bottomRight, 1, h - 2, w - 2, h - 2);
    // Ending at 0 rather than 1 makes the line include row 1, the corner that the top line leaves
    // out.
    drawLine(dc, bottomRight, w - 2, h - 2, w - 2, 0);
}

void drawFrame(wxDC& dc, unsigned style, int w, int h, bool sunken)
{
    const wxColour darkShadow = systemColour(wxSYS_COLOUR_3DDKSHADOW);
    const wxColour highlight = systemColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxColour light = systemColour(wxSYS_COLOUR_3DLIGHT);
    const wxColour shadow = systemColour(wxSYS_COLOUR_BTNSHADOW);
    if (style & zvkButtonFlatFrame)
        drawOuterLines(dc, w, h, darkShadow, darkShadow);
    if (!(style & zvkButton3DFrame))
        return;
    // The 3-D lines go over the flat frame's, so with both bits set the 3-D frame is what shows.
    if (sunken) {
        drawOuterLines(dc, w, h, highlight, darkShadow);
        drawInnerLines(dc, w, h, shadow, light);
    } else {
        drawOuterLines(dc, w, h, darkShadow, highlight);
        drawInnerLines(dc, w, h, light, shadow);
    }
}

} // namespace

// m_state is initialised from m_style, which works because m_style is declared before it in the
// class. The base is default-constructed, so the native window exists only after Create() in the
// body.
zvkButton::zvkButton(wxWindow* parent, int id, const std::string& label, const wxPoint& position, const wxSize& size,
                     unsigned style)
    : m_style(style == 32 ? zvkButton3DFrame : style), m_state((m_style & zvkButtonToggle) != 0)
{
    // Set before Create() so that the window is made with this style already in place.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const wxSize windowSize(size.x == -1 ? 20 : size.x, size.y == -1 ? 20 : size.y);
    // A plain child window has no border unless the style names one.
    const long windowStyle = (m_style & wxBORDER_MASK) ? m_style : m_style | wxBORDER_NONE;
    wxControl::Create(parent, id, position, windowSize, windowStyle, wxDefaultValidator, "zvk_button");
    // Tests the argument, since m_style already holds the replacement for 32.
    if (style == 32) {
        wxFont font = zvkGetBoldFont();
        font.SetUnderlined(true);
        SetFont(font);
    }
    // The parent's colours are copied once here; a later change of the parent's colours needs a
    // new call on the button.
    SetBackgroundColour(parent->GetBackgroundColour());
    SetForegroundColour(parent->GetForegroundColour());
    SetLabel(label);
}

void zvkButton::SetBitmap(const wxBitmap& bitmap, bool scale)
{
    SetNormalBitmap(bitmap, scale);
    SetHoverBitmap(bitmap, scale);
    SetPressedBitmap(bitmap, scale);
}

void zvkButton::SetNormalBitmap(const wxBitmap& bitmap, bool scale)
{
    m_normalFace = bitmap;
    m_scaleNormal = scale;
    // Made from the bitmap as given, before RescaleBitmaps() stretches either face, so the
    // thresholds work on the original pixels.
    m_disabledFace = GenerateDisabledBitmap(bitmap);
    m_scaleDisabled = scale;
    RescaleBitmaps();
    repaint();
}

void zvkButton::SetHoverBitmap(const wxBitmap& bitmap, bool scale)
{
    m_hoverFace = bitmap;
    m_scaleHover = scale;
    RescaleBitmaps();
    repaint();
}

void zvkButton::SetPressedBitmap(const wxBitmap& bitmap, bool scale)
{
    m_pressedFace = bitmap;
    m_scalePressed = scale;
    RescaleBitmaps();
    repaint();
}

void zvkButton::SetPressed(bool pressed)
{
    m_state.SetPressed(pressed);
    repaint();
    redraw();
}

void zvkButton::SetHover(bool hover)
{
    m_state.SetHover(hover);
    repaint();
    redraw();
}

void zvkButton::SetLabel(const std::string& label)
{
    m_label = label;
    repaint();
}

// Converts and forwards to the other overload, so a label set through a wxWindow pointer also
// lands in m_label, the text drawLabel() draws.
void zvkButton::SetLabel(const wxString& label)
{
    SetLabel(zvkToStdString(label));
}

wxBitmap zvkButton::GenerateDisabledBitmap(const wxBitmap& bitmap) const
{
    return zvkGenerateDisabledBitmap(bitmap, m_disabledThreshold, m_invertThreshold);
}

// ProcessEvent() runs the handlers before it returns, so whatever they do to the button happens
// inside this call.
void zvkButton::Click()
{
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

bool zvkButton::Enable(bool enable)
{
    // The base returns false when the button already is in the wanted state, and then there is
    // nothing to repaint.
    if (!wxControl::Enable(enable))
        return false;
    repaint();
    return true;
}

// Stretching replaces the stored face, so the original size is gone afterwards. A 16x16 face in a
// 24x24 client area becomes 24x24, and the next pass leaves it alone because the sizes match. With
// an empty client area the faces stay as they are, as an image cannot be scaled to nothing.
void zvkButton::RescaleBitmaps()
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const auto rescale = [size](wxBitmap& face, bool scale) {
        if (face.IsOk() && scale && face.GetSize() != size)
            face = wxBitmap(face.ConvertToImage().Scale(size.x, size.y));
    };
    rescale(m_disabledFace, m_scaleDisabled);
    rescale(m_pressedFace, m_scalePressed);
    rescale(m_normalFace, m_scaleNormal);
    rescale(m_hoverFace, m_scaleHover);
}

// Paints immediately, without waiting for a paint event.
void zvkButton::repaint()
{
    wxClientDC dc(this);
    if (dc.IsOk())
        Render(dc);
}

void zvkButton::redraw()
{
    zvkRedrawWindow(this, true);
}

void zvkButton::drawFace(wxDC& dc, const wxBitmap& face, int shift)
{
    if (!face.IsOk())
        return;
    const wxSize size = GetClientSize();
    // Centres the face: 16 pixels in a width of 24 start at 4, or at 5 with a shift of 1. A face
    // larger than the button gets a negative offset and is cut on both sides. The last argument
    // honours the bitmap's mask.
    dc.DrawBitmap(face, (size.x - face.GetWidth()) / 2 + shift, (size.y - face.GetHeight()) / 2 + shift, true);
}

void zvkButton::drawLabel(wxDC& dc, int shift)
{
    if (m_label.empty())
        return;
    const wxSize size = GetClientSize();
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsEnabled() ? GetForegroundColour() : systemColour(wxSYS_COLOUR_BTNSHADOW));
    if (m_label.find('\n') == std::string::npos) {
        const wxString text = zvkToWxString(m_label);
        const wxSize extent = dc.GetTextExtent(text);
        dc.DrawText(text, (size.x - extent.x) / 2 + shift, (size.y - extent.y) / 2 + shift);
        return;
    }
    // An empty line in the middle counts, a trailing newline does not: "a\n\nb" gives three lines,
    // "a\n" gives one.
    std::vector<wxString> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = m_label.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(zvkToWxString(m_label.substr(start, end - start)));
    if (start < m_label.size())
        lines.push_back(zvkToWxString(m_label.substr(start)));
    int lineHeight = 0;
    for (const wxString& line : lines)
        lineHeight = std::max(lineHeight, dc.GetTextExtent(line).y);
    // All lines share the tallest line's height, so the block is centred as a whole. Two lines of
    // 15 in a height of 40 start at 5 and 20.
    int y = (size.y - static_cast<int>(lines.size()) * lineHeight) / 2;
    for (const wxString& line : lines) {
        dc.DrawText(line, (size.x - dc.GetTextExtent(line).x) / 2 + shift, y + shift);
        y += lineHeight;
    }
}

void zvkButton::Render(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    wxBitmap buffer = zvkCreatePaintBuffer(*this, size);
    wxMemoryDC memory(buffer);
    const wxColour background = GetBackgroundColour();
    // A new bitmap holds no defined pixels, and antialiased edges let them
    // through.
    memory.SetBackground(wxBrush(background));
    memory.Clear();
    memory.SetPen(wxPen(background));
    memory.SetBrush(wxBrush(background));
    memory.DrawRectangle(0, 0, size.x, size.y);

    const bool down = m_state.IsDown();
    // Disabled wins over pressed and hovered, and draws no frame.
    if (!IsEnabled()) {
        drawFace(memory, m_disabledFace, 0);
    } else if (down) {
        drawFace(memory, m_pressedFace, (m_style & zvkButtonNoPressShift) ? 0 : 1);
        drawFrame(memory, m_style, size.x, size.y, true);
    } else if (m_state.IsHovered()) {
        drawFace(memory, m_hoverFace, 0);
        drawFrame(memory, m_style, size.x, size.y, false);
    } else {
        drawFace(memory, m_normalFace, 0);
    }
    // The label moves whenever the button is down; zvkButtonNoPressShift holds back only the face.
    drawLabel(memory, down ? 1 : 0);
    // The bitmap must leave the memory DC before another DC may draw it.
    memory.SelectObject(wxNullBitmap);
    dc.DrawBitmap(buffer, 0, 0);
}

void zvkButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Render(dc);
}

// Left empty because Render() fills the whole client area; erasing first would only add flicker.
void zvkButton::OnEraseBackground(wxEraseEvent&)
{
}

void zvkButton::OnMotion(wxMouseEvent& event)
{
    if (m_state.Motion(*this, event)) {
        repaint();
        redraw();
    }
}

// The toolkit has already taken the capture away, so only the state is reset and ReleaseMouse()
// must not be called.
void zvkButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_state.CaptureLost();
    redraw();
}

void zvkButton::OnEnter(wxMouseEvent& event)
{
    m_state.Enter(event.LeftIsDown());
    repaint();
}

void zvkButton::OnLeave(wxMouseEvent&)
{
    m_state.Leave();
    repaint();
}

// The button never takes the focus.
void zvkButton::OnLeftDown(wxMouseEvent&)
{
    // Capture brings the button-up here even if the pointer has left the button. Capturing twice
    // is an error in wxWidgets, hence the test.
    if (!HasCapture())
        CaptureMouse();
    m_state.Press();
    repaint();
}

void zvkButton::OnLeftUp(wxMouseEvent&)
{
    // Capture ends before Click(), so a handler that opens a dialog does not run with the mouse
    // still held by this button.
    if (HasCapture())
        ReleaseMouse();
    const zvkButtonRelease release = m_state.Release();
    if (release == zvkButtonRelease::NotHeld)
        return;
    // Painted before Click(), so the released look is on screen while the handlers run.
    repaint();
    if (release == zvkButtonRelease::Click)
        Click();
}

// The second press of a quick pair arrives as this event instead of a left-down, so it sends the
// command itself, without touching m_state or the capture.
void zvkButton::OnLeftDoubleClick(wxMouseEvent&)
{
    Click();
}

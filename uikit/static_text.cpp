/*
 * Shows a markup text box through a cached bitmap. Setters change the text box, then either fit
 * the window, render at once or leave the repaint to the caller. Render, used by paint events and
 * by direct drawing alike, builds the bitmap again when size, colour, transparency or text no
 * longer match the cached one. The sizers' best size comes from the same text box, measured at the
 * width hint that owners write.
 */
#include "uikit/static_text.h"

#include "uikit/fonts.h"
#include "uikit/paint_buffer.h"
#include "uikit/window_housekeeping.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

wxBEGIN_EVENT_TABLE(zvkStaticText, zvkPanel)
    EVT_PAINT(zvkStaticText::OnPaint)
    EVT_SIZE(zvkStaticText::OnSize)
    EVT_MOVE(zvkStaticText::OnMove)
    EVT_ERASE_BACKGROUND(zvkStaticText::OnEraseBackground)
    EVT_MOUSE_EVENTS(zvkStaticText::OnMouseEvent)
wxEND_EVENT_TABLE()

zvkStaticText::zvkStaticText(wxWindow* parent, wxWindowID id, const std::string& text, unsigned flags,
                             const wxSize& size, bool wordWrap, bool transparent)
    : m_textBox(text, flags, zvkGetStandardFont(), *wxBLACK, false, *wxBLACK_PEN, wxNullBrush, true)
{
    // Only a window created with this style lets its parent show through
    // where it paints nothing; painting every pixel hides it again.
    SetBackgroundStyle(wxBG_STYLE_TRANSPARENT);
    // The window is created here and not in the base's constructor, because the background style
    // has to be set first. The colours it inherits can be read only from now on, so the text box
    // began with placeholders.
    Create(parent, id, wxDefaultPosition, wxDefaultSize, 0, "zvkPanel");
    m_textBox.SetFont(zvkGetDefaultFont());
    m_textBox.SetColour(GetForegroundColour());
    m_textBox.SetBorder(false, *wxBLACK_PEN);
    SetTransparent(transparent, false);
    m_textBox.SetWordWrap(wordWrap);
    // Comes last, since the measured size depends on the font and the wrapping set above.
    FitSize(size);
}

bool zvkStaticText::SetBackgroundColour(const wxColour& colour, bool redraw)
{
    m_textBox.SetBackground(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    if (redraw && !RenderAtOnce())
        return false;
    return zvkPanel::SetBackgroundColour(colour);
}

bool zvkStaticText::SetForegroundColour(const wxColour& colour, bool redraw)
{
    m_textBox.SetColour(colour);
    if (redraw && !RenderAtOnce())
        return false;
    return zvkPanel::SetForegroundColour(colour);
}

bool zvkStaticText::SetFont(const wxFont& font, bool fit, bool redraw)
{
    m_textBox.SetFont(font);
    // Fitted before the redraw, so that the text is drawn at its new size. The measurement uses
    // the text box's font, which is already the new one.
    if (fit)
        fitToBestSize();
    if (redraw && !RenderAtOnce())
        return false;
    return zvkPanel::SetFont(font);
}

wxFont zvkStaticText::GetFont() const
{
    return m_textBox.GetFont();
}

bool zvkStaticText::SetFontSize(int pointSize, bool fit, bool redraw)
{
    wxFont font = m_textBox.GetFont();
    font.SetPointSize(pointSize);
    return SetFont(font, fit, redraw);
}

int zvkStaticText::GetFontSize() const
{
    return m_textBox.GetFont().GetPointSize();
}

// Without fit the size is left to the owner, as zvkProgressDialog does with its own relayout.
bool zvkStaticText::SetText(const std::string& text, bool fit)
{
    m_textBox.SetText(text);
    if (fit)
        fitToBestSize();
    RenderAtOnce();
    return true;
}

std::string zvkStaticText::GetText() const
{
    return m_textBox.GetText();
}

void zvkStaticText::SetBorder(bool on, const wxPen& pen)
{
    m_textBox.SetBorder(on, pen);
}

void zvkStaticText::SetTextMargins(int left, int top, int right, int bottom)
{
    m_textBox.leftMargin = left;
    m_textBox.topMargin = top;
    m_textBox.rightMargin = right;
    m_textBox.bottomMargin = bottom;
    // The cached best size was measured with the old margins.
    InvalidateBestSize();
}

void zvkStaticText::FitSize(const wxSize& size)
{
    FitSize(size.x, size.y);
}

void zvkStaticText::FitSize(int width, int height)
{
    // One side below 1 is enough to replace both by the measured size; two positive sides are
    // taken as they are, whether the text fits or not.
    if (width < 1 || height < 1) {
        const wxSize text = GetTextSize(width, height);
        width = text.x;
        height = text.y;
    }
    SetSize(width, height);
}

wxSize zvkStaticText::GetTextSize(int width, int height)
{
    zvkPaintBufferDC dc(*this);
    const zvkPoint extent = m_textBox.GetExtent(dc, zvkRect(0, 0, width, height));
    return {extent.x, extent.y};
}

void zvkStaticText::SetTransparent(bool on, bool redraw)
{
    m_transparent = on;
    m_textBox.SetBackground(on ? *wxTRANSPARENT_BRUSH : wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    if (redraw)
        RenderAtOnce();
}

// The toolkit caches the result, so an owner that writes the hints must call InvalidateBestSize,
// or the old size stays in use.
wxSize zvkStaticText::DoGetBestSize() const
{
    return const_cast<zvkStaticText*>(this)->GetTextSize(bestWidthHint, bestHeightHint);
}

void zvkStaticText::fitToBestSize()
{
    InvalidateBestSize();
    SetSize(GetBestSize());
}

// The lock is held while the cached bitmap is checked, rebuilt and drawn; being recursive, it lets
// the same thread enter again. A window without area draws nothing and keeps its cache.
void zvkStaticText::Render(wxDC& dc)
{
    const std::lock_guard<std::recursive_mutex> lock(m_paintLock);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    if (!isRenderedCurrent(size))
        renderBuffer(size);
    dc.DrawBitmap(m_rendered, 0, 0, m_transparent);
}

// Each condition is something the bitmap was made from. An empty m_renderedBox marks a rendering
// that must not be reused, and saved states in the text box force a new one as well.
bool zvkStaticText::isRenderedCurrent(const wxSize& size) const
{
    return m_renderedBox && m_rendered.IsOk() && m_rendered.GetLogicalSize() == size &&
        m_renderedTransparent == m_transparent && m_renderedBackground == GetBackgroundColour() &&
        !m_textBox.HasSavedStates() && m_renderedBox->DrawsLike(m_textBox);
}

void zvkStaticText::renderBuffer(const wxSize& size)
{
    // Noted before drawing, because drawing itself can leave states behind.
    const bool startedClean = !m_textBox.HasSavedStates();
    wxBitmap buffer = zvkCreatePaintBuffer(*this, size);
    wxMemoryDC memory(buffer);
    const wxColour background = GetBackgroundColour();
    // Every pixel, edges included: an outlined rectangle leaves the edges
    // half covered where strokes are antialiased, and the mask would miss them.
    memory.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    memory.Clear();
    m_textBox.Draw(memory, zvkRect(0, 0, size.x, size.y));
    // The bitmap has to leave the memory DC before a mask is made from it and it is stored.
    memory.SelectObject(wxNullBitmap);
    // The mask is keyed to the colour the buffer was cleared with, so whatever the text box leaves
    // unpainted lets the parent through. The bitmap takes ownership of the mask.
    if (m_transparent)
        buffer.SetMask(new wxMask(buffer, background));
    m_rendered = buffer;
    m_renderedBackground = background;
    m_renderedTransparent = m_transparent;
    // A text whose groups leave states behind lays out differently next
    // time: such a rendering is not kept.
    if (startedClean && !m_textBox.HasSavedStates())
        m_renderedBox = m_textBox;
    else
        m_renderedBox.reset();
}

// False means that no drawing was possible; a label out of sight is only marked for repainting and
// still gives true.
bool zvkStaticText::RenderAtOnce()
{
    wxClientDC dc(this);
    if (!dc.IsOk())
        return false;
    // What cannot be seen now is rendered when it is painted.
    if (!zvkIsPartlyInSight(this)) {
        Refresh(false);
        return true;
    }
    Render(dc);
    return true;
}

void zvkStaticText::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Render(dc);
}

void zvkStaticText::OnSize(wxSizeEvent& event)
{
    zvkPanel::OnSize(event);
    // Wrapping and alignment depend on the size, so the whole label is drawn again and not just
    // the newly exposed part.
    zvkRedrawWindow(this, false);
}

void zvkStaticText::OnMove(wxMoveEvent& event)
{
    event.Skip();
    RenderAtOnce();
}

// Render covers the client area from its buffer, so erasing first would only add flicker.
void zvkStaticText::OnEraseBackground(wxEraseEvent&)
{
}

void zvkStaticText::OnMouseEvent(wxMouseEvent& event)
{
    zvkForwardMouseEventToParent(this, event);
}

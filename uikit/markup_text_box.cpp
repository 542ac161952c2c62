/*
 * Measures marked-up text and draws it with margins, border and background on a DC. GetExtent and
 * Draw take one path: each saves the DC's font and colour, wraps the DC in a canvas and calls
 * layOut, which hands text and settings to zvkLayoutMarkup, to measure or to paint. The layouts of
 * a box share its m_stack, so a measuring pass can change the state the next pass starts from.
 * Pens and brushes are pointers into wxWidgets' global lists, which own them.
 */
#include "uikit/markup_text_box.h"

#include "uikit/clipping_region.h"
#include "uikit/markup_dc_canvas.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>

namespace {

// Even a pen that is not usable gives a listed one, black and one wide, because borderWidth and
// Draw dereference m_borderPen without a null test.
wxPen* listedPen(const wxPen& pen)
{
    if (!pen.IsOk())
        return wxThePenList->FindOrCreatePen(*wxBLACK, 1, wxPENSTYLE_SOLID);
    return wxThePenList->FindOrCreatePen(pen.GetColour(), pen.GetWidth(), pen.GetStyle());
}

wxBrush* listedBrush(const wxBrush& brush)
{
    if (!brush.IsOk())
        return nullptr;
    return wxTheBrushList->FindOrCreateBrush(brush.GetColour(), brush.GetStyle());
}

// Puts the DC's font and text colour back when the box is done with it.
class SavedTextState {
public:
    explicit SavedTextState(wxDC& dc) : m_dc(dc), m_font(dc.GetFont()), m_colour(dc.GetTextForeground()) { }
    ~SavedTextState()
    {
        m_dc.SetFont(m_font);
        m_dc.SetTextForeground(m_colour);
    }
    SavedTextState(const SavedTextState&) = delete;
    SavedTextState& operator=(const SavedTextState&) = delete;

private:
    wxDC& m_dc;
    wxFont m_font;
    wxColour m_colour;
};

} // namespace

zvkMarkupTextBox::zvkMarkupTextBox(const std::string& text, unsigned flags, const wxFont& font, const wxColour& colour,
                                   bool border, const wxPen& borderPen, const wxBrush& background, bool wordWrap)
    : m_text(text),
      m_flags(flags),
      m_font(font),
      m_colour(colour),
      m_border(border),
      m_borderPen(listedPen(borderPen)),
      m_background(listedBrush(background)),
      m_wordWrap(wordWrap)
{
}

zvkMarkupTextBox::zvkMarkupTextBox(const zvkMarkupTextBox& other)
    : rightMargin(other.rightMargin),
      leftMargin(other.leftMargin),
      topMargin(other.topMargin),
      bottomMargin(other.bottomMargin),
      referenceRect(other.referenceRect),
      m_text(other.m_text),
      m_flags(other.m_flags),
      m_font(other.m_font),
      m_colour(other.m_colour),
      m_border(other.m_border),
      m_borderPen(other.m_borderPen),
      m_background(other.m_background),
      m_wordWrap(other.m_wordWrap)
{
}

zvkMarkupTextBox& zvkMarkupTextBox::operator=(const zvkMarkupTextBox& other)
{
    rightMargin = other.rightMargin;
    leftMargin = other.leftMargin;
    topMargin = other.topMargin;
    bottomMargin = other.bottomMargin;
    referenceRect = other.referenceRect;
    m_text = other.m_text;
    m_flags = other.m_flags;
    m_font = other.m_font;
    m_colour = other.m_colour;
    m_border = other.m_border;
    m_borderPen = other.m_borderPen;
    m_background = other.m_background;
    m_wordWrap = other.m_wordWrap;
    return *this;
}

bool zvkMarkupTextBox::DrawsLike(const zvkMarkupTextBox& other) const
{
    // Comparing the pen and brush pointers is enough: the global lists return the same object for
    // equal colour, width and style.
    return rightMargin == other.rightMargin && leftMargin == other.leftMargin && topMargin == other.topMargin &&
        bottomMargin == other.bottomMargin && referenceRect == other.referenceRect && m_text == other.m_text &&
        m_flags == other.m_flags && m_tabWidth == other.m_tabWidth && m_font == other.m_font &&
        m_colour == other.m_colour && m_border == other.m_border && m_borderPen == other.m_borderPen &&
        m_background == other.m_background && m_wordWrap == other.m_wordWrap;
}

void zvkMarkupTextBox::SetBorder(bool on, const wxPen& pen)
{
    m_border = on;
    m_borderPen = listedPen(pen);
}

void zvkMarkupTextBox::SetBackground(const wxBrush& brush)
{
    m_background = listedBrush(brush);
}

wxBrush zvkMarkupTextBox::GetBackground() const
{
    return m_background ? *m_background : wxNullBrush;
}

int zvkMarkupTextBox::borderWidth() const
{
    return m_border ? m_borderPen->GetWidth() : 0;
}

zvkPoint zvkMarkupTextBox::layOut(zvkMarkupDCCanvas& canvas, const zvkRect& rect, bool draw)
{
    const zvkMarkupLayoutSettings settings{m_text, m_flags, m_tabWidth, m_wordWrap, referenceRect.size.x};
    return zvkLayoutMarkup(canvas, settings, m_stack, rect, draw);
}

zvkPoint zvkMarkupTextBox::GetExtent(wxDC& dc, const zvkRect& rect)
{
    if (!dc.IsOk())
        return {0, 0};
    // Declared before the canvas, so it is destroyed after it and has the last word on the DC's
    // font and colour.
    const SavedTextState saved(dc);
    zvkMarkupDCCanvas canvas(dc, m_font, m_colour);
    // Read before the layout, whose markup codes may leave another font in the DC.
    const int characterHeight = canvas.GetCharacterHeight();
    const int p = borderWidth();

    zvkRect inner = rect;
    // A width of 0 fails this test and reaches the layout still as 0. With margins of 5 and 5 and
    // a border of 1, a width of 100 leaves 88 for the text.
    if (leftMargin + rightMargin < rect.size.x) {
        inner.position.x += p + leftMargin;
        inner.size.x -= leftMargin + rightMargin + 2 * p;
    }
    if (topMargin + bottomMargin < rect.size.y) {
        inner.position.y += p + topMargin;
        inner.size.y -= topMargin + bottomMargin + 2 * p;
    }
    const zvkPoint text = layOut(canvas, inner, false);
    return {text.x + 2 * p + leftMargin + rightMargin,
            std::max(text.y, characterHeight) + topMargin + bottomMargin + 2 * p};
}

bool zvkMarkupTextBox::Draw(wxDC& dc, const zvkRect& rect)
{
    if (!dc.IsOk())
        return false;
    const SavedTextState saved(dc);
    // One canvas for every layout below: each starts where the one before
    // left the DC's font and colour.
    zvkMarkupDCCanvas canvas(dc, m_font, m_colour);
    const int p = borderWidth();

    int x = rect.position.x;
    int y = rect.position.y;
    int width = rect.size.x;
    int height = rect.size.y;
    bool measured = false;
    int textHeight = 0;
    if (width <= 0 || height <= 0) {
        const zvkPoint text = layOut(canvas, rect, false);
        // Noting the height here spares the vertical alignment below a layout of its own.
        measured = true;
        textHeight = text.y;
        // Here x is the point the flags name: centred at x 200, a text 80 wide with margins of 4
        // and 4 and a border of 1 gives a width of 90 and moves x to 155.
        if (width <= 0) {
            width = text.x + 2 * p + leftMargin + rightMargin;
            if (m_flags & zvkMarkupAlignCentre)
                x -= width / 2;
            if (m_flags & zvkMarkupAlignRight)
                x -= width;
        }
        if (height <= 0) {
            height = text.y + 2 * p + topMargin + bottomMargin;
            if (m_flags & zvkMarkupAlignMiddle)
                y -= height / 2;
            if (m_flags & zvkMarkupAlignBottom)
                y -= height;
        }
    }
    m_lastDrawnRect = zvkRect(x, y, width, height);

    if (m_border || m_background) {
        const wxPen pen = dc.GetPen();
        const wxBrush brush = dc.GetBrush();
        // Without a border, the transparent pen keeps the fill from getting an outline.
        dc.SetPen(m_border ? *m_borderPen : *wxTRANSPARENT_PEN);
        if (m_background)
            dc.SetBrush(*m_background);
        // A pen is centred on the outline, so the rectangle moves in by half the pen's width: at x
        // 10, width 100 and pen width 3 it is drawn at 11 with width 98, and the strokes cover 10
        // to 109.
        dc.DrawRectangle(static_cast<int>(std::trunc(x + p / 2.0)), static_cast<int>(std::trunc(y + p / 2.0)),
                         width - p + 1, height - p + 1);
        dc.SetPen(pen);
        dc.SetBrush(brush);
        x += p;
        y += p;
        width -= 2 * p;
        height -= 2 * p;
    }

    zvkRect inner(x + leftMargin, y + topMargin, width - leftMargin - rightMargin, height - topMargin - bottomMargin);
    // Large margins can make the inner size negative, so the clipping rectangle stops at 0. The
    // object is named so that it lives until Draw returns; a temporary would be gone before the
    // text is drawn.
    const zvkClippingRegion clipping(&dc,
                                     zvkRect(inner.position.x, inner.position.y, std::max(inner.size.x, 0),
                                             std::max(inner.size.y, 0)));
    if (m_flags & (zvkMarkupAlignMiddle | zvkMarkupAlignBottom)) {
        if (!measured)
            textHeight = layOut(canvas, inner, false).y;
        // With the inner top at 10, a height of 100 and a text 40 high, the text starts at 40 for
        // middle and at 70 for bottom. A text higher than the space starts above it and is clipped
        // there.
        if (m_flags & zvkMarkupAlignMiddle)
            inner.position.y = y + topMargin + (inner.size.y - textHeight) / 2;
        else
            inner.position.y = y + topMargin + inner.size.y - textHeight;
    }
    layOut(canvas, inner, true);
    return true;
}

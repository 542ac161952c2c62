/*
 * Records a page's drawing into a Cairo surface through a wxGCDC and reserves space for a header
 * and a footer. The constructor joins the recording to the DC, so later drawing calls land in it.
 * SetHeader and SetFooter store a text block and a rule, then measure at once; GetContentRect
 * subtracts the measured heights from the printable area. Margins therefore come first, then
 * header and footer, and LayOut(true) draws what was measured.
 */
#include "charts/page.h"

#include "uikit/fonts.h"

#include <cairo.h>
#include <wx/graphics.h>

namespace {

// A context made from a cairo context does not know its size, and the DC
// clips to that size whenever a clipping region is removed: it must know.
struct ContextSize : wxGraphicsContext {
    static void Set(wxGraphicsContext& gc, int width, int height)
    {
        // Naming the protected members through the derived class is allowed and yields pointers to
        // members of wxGraphicsContext itself, so they work on a context that is not a
        // ContextSize.
        wxDouble wxGraphicsContext::*w = &ContextSize::m_width;
        wxDouble wxGraphicsContext::*h = &ContextSize::m_height;
        gc.*w = width;
        gc.*h = height;
    }
};

zvkMarkupTextBox emptyBlock()
{
    return zvkMarkupTextBox("", 0, zvkGetStandardFont(), *wxBLACK, false, *wxBLACK_PEN, wxNullBrush, false);
}

void setBlock(zvkMarkupTextBox& block, const std::string& text, unsigned alignment, const wxFont& font,
              const wxColour& colour)
{
    block.SetText(text);
    // Keeps the lowest three bits of the alignment: 9 becomes 1.
    block.SetFlags(alignment & 7);
    block.SetFont(font);
    block.SetColour(colour);
    block.SetBorder(false, *wxBLACK_PEN);
    block.SetBackground(wxNullBrush);
}

} // namespace

zvkPage::zvkPage(const std::string& fileName, int width, int height)
    : m_width(width),
      m_height(height),
      m_headerBlock(emptyBlock()),
      m_footerBlock(emptyBlock()),
      m_footerRulePen(*wxBLACK_PEN),
      m_headerRulePen(*wxBLACK_PEN),
      m_defaultFont(zvkGetStandardFont()),
      m_defaultPen(*wxBLACK_PEN),
      m_fileName(fileName)
{
    const cairo_rectangle_t extents{0, 0, double(width), double(height)};
    m_recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* cr = cairo_create(m_recording);
    // cairo_create does not return null on failure but a context in an error state, so the status
    // is tested. On failure the DC gets no graphics context here.
    if (cairo_status(cr) == CAIRO_STATUS_SUCCESS) {
        wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
        if (gc) {
            ContextSize::Set(*gc, width, height);
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            // The DC owns the graphics context from here on.
            SetGraphicsContext(gc);
        }
    }
    // The graphics context holds its own reference.
    cairo_destroy(cr);
}

zvkPage::~zvkPage()
{
    // The context goes first: it still draws into the recording.
    SetGraphicsContext(nullptr);
    // Gives up the page's own reference; a zvkPageRecord that took one keeps the recording alive.
    cairo_surface_destroy(m_recording);
}

// Does not lay out again: header and footer keep the heights measured with the old margins until
// the next LayOut.
void zvkPage::SetMargins(const zvkRect& printable)
{
    m_printableLeft = printable.position.x;
    m_printableTop = printable.position.y;
    m_printableWidth = printable.size.x;
    m_printableHeight = printable.size.y;
}

zvkRect zvkPage::GetContentRect() const
{
    // With a printable top of 40 and height of 1000, a header of 23 and a footer of 13, the
    // content starts at 63 and is 964 high.
    return zvkRect(m_printableLeft, m_printableTop + m_headerHeight, m_printableWidth,
                   m_printableHeight - m_footerHeight - m_headerHeight);
}

void zvkPage::SetHeader(const std::string& text, unsigned alignment, const wxFont& font, const wxColour& colour,
                        bool rule, const wxPen& rulePen)
{
    setBlock(m_headerBlock, text, alignment, font, colour);
    m_headerRule = rule;
    m_headerRulePen = rulePen;
    // Measures without drawing, so GetContentRect is right before the client draws the page.
    LayOut(false);
}

void zvkPage::SetFooter(const std::string& text, unsigned alignment, const wxFont& font, const wxColour& colour,
                        bool rule, const wxPen& rulePen)
{
    setBlock(m_footerBlock, text, alignment, font, colour);
    m_footerRule = rule;
    m_footerRulePen = rulePen;
    LayOut(false);
}

void zvkPage::SetDefaults(const wxFont& font, const wxPen& pen)
{
    m_defaultFont = font;
    m_defaultPen = pen;
    SetFont(font);
    SetPen(pen);
}

void zvkPage::LayOut(bool draw)
{
    // The header goes first because the footer is measured in the content rectangle that the
    // header's height has already reduced.
    layOutHeader(draw);
    layOutFooter(draw);
}

int zvkPage::ruleWidth(const wxPen& pen)
{
    // A rule with an invalid pen counts as width 0 and still takes one unit of height.
    return pen.IsOk() ? pen.GetWidth() : 0;
}

void zvkPage::layOutHeader(bool draw)
{
    // Cleared before GetContentRect is called, so the header starts at the printable top and
    // repeated layouts do not add up.
    m_headerHeight = 0;
    if (!m_headerBlock.GetText().empty()) {
        const zvkRect content = GetContentRect();
        const zvkPoint extent = m_headerBlock.GetExtent(*this, content);
        m_headerHeight = extent.y;
        if (draw) {
            m_headerBlock.Draw(*this, zvkRect(content.position.x, content.position.y, extent.x, extent.y));
            SetFont(m_defaultFont);
        }
    }
    if (m_headerRule) {
        const int w = ruleWidth(m_headerRulePen);
        if (draw) {
            // Half the pen width lies on each side of y. Below a text 20 high, a rule of width 2
            // runs at top + 21 and the header becomes 23 high.
            const int y = m_printableTop + w / 2 + m_headerHeight;
            SetPen(m_headerRulePen);
            DrawLine(m_printableLeft, y, m_printableLeft + m_printableWidth, y);
            SetPen(m_defaultPen);
        }
        m_headerHeight += w + 1;
    }
}

void zvkPage::layOutFooter(bool draw)
{
    m_footerHeight = 0;
    if (!m_footerBlock.GetText().empty()) {
        const zvkRect content = GetContentRect();
        const zvkPoint extent = m_footerBlock.GetExtent(*this, content);
        m_footerHeight = extent.y;
        if (draw) {
            m_footerBlock.Draw(*this, zvkRect(content.position.x, content.GetBottom() - extent.y, extent.x, extent.y));
            SetFont(m_defaultFont);
        }
    }
    if (m_footerRule) {
        const int w = ruleWidth(m_footerRulePen);
        if (draw) {
            // Mirrors the header: the height grows upward from the printable bottom, so the rule
            // lies above the text. With a text 20 high and width 2 it runs at bottom - 21.
            const int y = m_printableTop + m_printableHeight - w / 2 - m_footerHeight;
            SetPen(m_footerRulePen);
            DrawLine(m_printableLeft, y, m_printableLeft + m_printableWidth, y);
            SetPen(m_defaultPen);
        }
        m_footerHeight += w + 1;
    }
}

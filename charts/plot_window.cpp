/*
 * Lays out a plot, draws it into a memory bitmap and copies that bitmap to the screen when the
 * window paints. A change typically stores its state, remeasures what it affects, then runs
 * UpdateLayout and Refresh. UpdateLayout works from the stored measures, so measuring has to come
 * before it; it also leaves only the frame in the buffer, and Refresh adds the curves. An open
 * update holds back Refresh but not the layout. The window owns its curves through plain pointers,
 * which the legend panels share.
 */
#include "charts/plot_window.h"

#include "charts/axis.h"
#include "charts/axis_drawing.h"
#include "charts/drawing_tools.h"
#include "charts/plot.h"
#include "charts/plot_legend.h"
#include "foundation/translated_string.h"
#include "uikit/clipping_region.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"
#include "uikit/window_housekeeping.h"

#include <wx/dcclient.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(zvkPlotWindow, zvkPanel)
    EVT_PAINT(zvkPlotWindow::OnPaint)
    EVT_ERASE_BACKGROUND(zvkPlotWindow::OnEraseBackground)
    EVT_SIZE(zvkPlotWindow::OnSize)
    EVT_LEFT_DOWN(zvkPlotWindow::OnLeftDown)
    EVT_LEFT_UP(zvkPlotWindow::OnLeftUp)
    EVT_LEFT_DCLICK(zvkPlotWindow::OnLeftDoubleClick)
    EVT_RIGHT_DOWN(zvkPlotWindow::OnRightDown)
    EVT_MOTION(zvkPlotWindow::OnMotion)
    EVT_RIGHT_UP(zvkPlotWindow::OnRightUp)
    EVT_RIGHT_DCLICK(zvkPlotWindow::OnRightDoubleClick)
    EVT_LEAVE_WINDOW(zvkPlotWindow::OnLeaveWindow)
    EVT_MOUSE_CAPTURE_LOST(zvkPlotWindow::OnCaptureLost)
wxEND_EVENT_TABLE()

namespace {

// Above this many visible curves a notice shows while they are drawn.
constexpr int busyNoticeCurves = 200;

wxFont standardFontAt8Points()
{
    wxFont font = zvkGetStandardFont();
    font.SetPointSize(8);
    return font;
}

// Gives null for an axis of another type; DrawFrame then leaves out that axis's zones, ticks and
// labels but still draws its title.
const zvkNumericAxis* numeric(const std::unique_ptr<zvkAxis>& axis)
{
    return dynamic_cast<const zvkNumericAxis*>(axis.get());
}

} // namespace

zvkPlotWindow::zvkPlotWindow(wxWindow* parent, wxWindowID id, const std::string& title, const wxPoint& position,
                             const wxSize& size, long style)
    : zvkPanel(parent, id, position, size, style, "zvkPlotWindow"),
      m_xAxis(std::make_unique<zvkNumericAxis>("X", 0, 1, 10, 0, 1, false)),
      m_yAxis(std::make_unique<zvkNumericAxis>("Y", 0, 1, 10, 0, 1, true)),
      m_title(title),
      m_tickFont(standardFontAt8Points()),
      m_nameFont(m_tickFont),
      m_axisTitleFont(m_tickFont),
      m_titleFont(m_tickFont.Bold())
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The plot area keeps the colour the panel took from its parent.
    m_plotColour = GetBackgroundColour();
    m_plotBrush = wxBrush(m_plotColour, wxBRUSHSTYLE_SOLID);
    m_xUnzoomed = m_xAxis->Clone();
    m_yUnzoomed = m_yAxis->Clone();
    // Set only after the plot colour was read from the panel; the other way round the plot area
    // would turn white too.
    SetBackgroundColour(*wxWHITE);
    SetForegroundColour(*wxBLACK);
    // Axes and title are measured first because UpdateLayout places the parts from these stored
    // sizes.
    MeasureXAxis();
    MeasureYAxis();
    UpdateTitleSize();
    UpdateLayout();
    Refresh();
}

zvkPlotWindow::~zvkPlotWindow()
{
    // Legend panels point at the curves.
    if (legendHost)
        legendHost->Clear();
    for (zvkPlot* curve : m_curves)
        delete curve;
    // The bitmap member is destroyed before the DC, as it is declared after it, so it must be
    // deselected while both still exist.
    m_backDC.SelectObject(wxNullBitmap);
    // wxWidgets does not allow a window to be destroyed while it holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
}

void zvkPlotWindow::BeginUpdate()
{
    // A count rather than a flag, so that updates can nest.
    ++m_updateCount;
}

void zvkPlotWindow::EndUpdate()
{
    // A surplus call is ignored, which keeps the count from going below zero and blocking later
    // redraws. After two BeginUpdate calls the first EndUpdate goes from 2 to 1 and draws nothing;
    // the second reaches 0 and draws.
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0)
        Refresh();
}

// Unlike the wxWindow method it overrides, which only queues a repaint, this draws the whole plot
// before it returns. Both arguments are ignored.
void zvkPlotWindow::Refresh(bool, const wxRect*)
{
    if (m_updateCount != 0)
        return;
    // With 200 visible curves no notice appears, with 201 it does. A hidden window skips it as
    // nobody would see it.
    if (IsShownOnScreen() && CountVisibleCurves() > busyNoticeCurves) {
        DrawBusyNotice(m_backDC);
        showBackBuffer();
        zvkYield();
    }
    // Comes after the yield because events handled there may have resized or changed the window.
    // It also picks up changes that owners made directly to a curve's name or legend flag.
    UpdateLayout();
    DrawCurves(m_backDC, true);
    showBackBuffer();
    refillLegendHost();
}

void zvkPlotWindow::SetTitle(const std::string& title)
{
    m_title = title;
    UpdateTitleSize();
    UpdateLayout();
    Refresh();
}

void zvkPlotWindow::UpdateTitleSize()
{
    // UpdateLayout reuses this stored size, so after assigning titleShown call this method before
    // the next layout to give the title its room or take it back.
    m_measures.title = (titleShown && !m_title.empty()) ? zvkGetTextExtent(m_title, m_titleFont) : wxSize(0, 0);
}

void zvkPlotWindow::ShowLegend(bool show)
{
    m_showNames = show;
    UpdateLayout();
    Refresh();
}

void zvkPlotWindow::SetXAxis(std::unique_ptr<zvkAxis> axis)
{
    if (!axis)
        return;
    // The copy is made before the move, which leaves the parameter null. The two axes are separate
    // objects, so a change to the shown one leaves the unzoomed one as it was.
    m_xUnzoomed = axis->Clone();
    m_xAxis = std::move(axis);
    MeasureXAxis();
    UpdateLayout();
    Refresh();
}

void zvkPlotWindow::SetYAxis(std::unique_ptr<zvkAxis> axis)
{
    if (!axis)
        return;
    m_yUnzoomed = axis->Clone();
    m_yAxis = std::move(axis);
    MeasureYAxis();
    UpdateLayout();
    Refresh();
}

void zvkPlotWindow::SetXAxisMark(int index)
{
    // The tick count itself is a valid index: with a count of 10, the values 0 to 10 pass, while
    // -1 and 11 are ignored.
    if (index < 0 || index > m_xAxis->GetTickCount())
        return;
    m_xAxisMark = index;
    UpdateLayout();
    Refresh();
}

void zvkPlotWindow::SetYAxisMark(int index)
{
    if (index < 0 || index > m_yAxis->GetTickCount())
        return;
    m_yAxisMark = index;
    UpdateLayout();
    Refresh();
}

void zvkPlotWindow::AddCurve(zvkPlot* curve, bool redraw)
{
    // Refusing a curve already listed matters for ownership as well: listed twice, it would be
    // deleted twice.
    if (!curve || std::find(m_curves.begin(), m_curves.end(), curve) != m_curves.end())
        return;
    // A curve without points is listed but leaves the bounds alone. If the first curve spans 2 to
    // 5 in x, the bounds become 2 to 5 and not 0 to 5; a second one spanning 4 to 9 widens them to
    // 2 to 9.
    if (curve->GetCount() > 0) {
        if (m_curves.empty()) {
            m_xMax = curve->GetXMax();
            m_xMin = curve->GetXMin();
            m_yMax = curve->GetYMax();
            m_yMin = curve->GetYMin();
        } else {
            m_xMax = std::max(m_xMax, curve->GetXMax());
            m_xMin = std::min(m_xMin, curve->GetXMin());
            m_yMax = std::max(m_yMax, curve->GetYMax());
            m_yMin = std::min(m_yMin, curve->GetYMin());
        }
    }
    m_curves.push_back(curve);
    // Runs even without a redraw, so that the name block has an entry for the new curve by the
    // time the names are drawn.
    UpdateLayout();
    if (redraw)
        Refresh();
}

void zvkPlotWindow::RemoveAllCurves(bool redraw)
{
    // The legend panels go first: they point at the curves.
    if (legendHost)
        legendHost->Clear();
    for (zvkPlot* curve : m_curves)
        delete curve;
    // Must come before UpdateLayout, which walks this list to collect the names and would
    // otherwise read deleted curves.
    m_curves.clear();
    m_xMax = 1;
    m_xMin = 0;
    m_yMax = 1;
    m_yMin = 0;
    UpdateLayout();
    if (redraw)
        Refresh();
}

zvkPlot* zvkPlotWindow::GetCurve(unsigned index) const
{
    return index < m_curves.size() ? m_curves[index] : nullptr;
}

void zvkPlotWindow::SetPlotBackground(const wxColour& colour)
{
    m_plotColour = colour;
    // Drawing uses the brush and the getter returns the colour, so the two must change together.
    m_plotBrush = wxBrush(colour, wxBRUSHSTYLE_SOLID);
}

int zvkPlotWindow::CountVisibleCurves() const
{
    return static_cast<int>(
        std::count_if(m_curves.begin(), m_curves.end(), [](const zvkPlot* curve) { return curve->visible; }));
}

void zvkPlotWindow::MeasureXAxis()
{
    m_measures.xAxis = zvkMeasureAxis(*m_xAxis, measurer());
}

void zvkPlotWindow::MeasureYAxis()
{
    m_measures.yAxis = zvkMeasureAxis(*m_yAxis, measurer());
}

void zvkPlotWindow::UpdateLayout()
{
    m_measures.client = GetClientSize();
    // The old height has to be saved here, since the next statement replaces the layout that holds
    // it.
    m_measures.previousNameBlockHeight = m_layout.names.height;
    m_layout = zvkLayOutPlot(m_measures, legendNames(), measurer());

    // wx cannot make an empty bitmap: a window of no size keeps one pixel.
    const wxSize bufferSize(std::max(m_measures.client.x, 1), std::max(m_measures.client.y, 1));
    if (!m_backBitmap.IsOk() || m_backBitmap.GetSize() != bufferSize) {
        // A bitmap must not be replaced while it is selected into a DC, so the DC lets go of the
        // old one first. An unchanged size skips all this and keeps the bitmap.
        m_backDC.SelectObject(wxNullBitmap);
        m_backBitmap = wxBitmap(bufferSize, wxBITMAP_SCREEN_DEPTH);
        m_backDC.SelectObject(m_backBitmap);
    }
    // Gives a new bitmap defined content, but also paints over any curves in the buffer; they
    // return with the next DrawCurves.
    DrawFrame(m_backDC, true);
}

zvkPlotTextMeasurer zvkPlotWindow::measurer() const
{
    // The function captures the window and reads its fonts when called, so it must not outlive the
    // window. The name font is returned after the switch, which gives a value on every path.
    return [this](zvkPlotFont font, const std::string& text) {
        switch (font) {
        case zvkPlotFont::title:
            return zvkGetTextExtent(text, m_titleFont);
        case zvkPlotFont::axisTitle:
            return zvkGetTextExtent(text, m_axisTitleFont);
        case zvkPlotFont::tickLabel:
            return zvkGetTextExtent(text, m_tickFont);
        case zvkPlotFont::name:
            break;
        }
        return zvkGetTextExtent(text, m_nameFont);
    };
}

std::vector<std::string> zvkPlotWindow::legendNames() const
{
    std::vector<std::string> names;
    if (!m_showNames)
        return names;
    // Keeps the list order and the same filter as drawNames, which matches names to their laid-out
    // widths by position.
    for (const zvkPlot* curve : m_curves) {
        if (curve->inLegend)
            names.push_back(curve->GetName());
    }
    return names;
}

void zvkPlotWindow::DrawFrame(wxDC& dc, bool colourMode)
{
    zvkAliasedDrawing aliased(dc);
    const int cw = m_measures.client.x;
    const int ch = m_measures.client.y;
    const zvkPlotLayout& layout = m_layout;
    wxPen solidPen;
    if (colourMode) {
        const wxColour background = GetBackgroundColour();
        dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
        dc.SetPen(wxPen(background, 1, wxPENSTYLE_SOLID));
        // Two blacks mean that no gradient is set, so the window's background colour is used; two
        // equal colours other than black fill flat with that colour.
        if (gradientTop == *wxBLACK && gradientBottom == *wxBLACK) {
            dc.DrawRectangle(0, 0, cw, ch);
        } else if (gradientTop == gradientBottom) {
            dc.SetBrush(wxBrush(gradientTop, wxBRUSHSTYLE_SOLID));
            dc.DrawRectangle(0, 0, cw, ch);
        } else {
            zvkFillVerticalGradient(dc, 0, 0, cw, ch, gradientTop, gradientBottom);
        }
        solidPen = wxPen(GetForegroundColour(), 1, wxPENSTYLE_SOLID);
        dc.SetBrush(m_plotBrush);
        dc.SetTextForeground(GetForegroundColour());
    } else {
        // This mode fills only the plot rectangle, so whatever the DC already holds, such as blank
        // paper, stays around it.
        solidPen = *wxBLACK_PEN;
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetTextForeground(*wxBLACK);
    }
    dc.SetPen(solidPen);

    // Too small a window has no plot area: background and titles only.
    if (hasPlotArea())
        dc.DrawRectangle(layout.left, layout.top, layout.width, layout.height);
    if (titleShown && !m_title.empty()) {
        dc.SetFont(m_titleFont);
        zvkDrawMultilineText(dc, layout.title.x, layout.title.y, m_measures.title.x, m_title, false);
    }
    const std::string xTitle = m_xAxis->GetTitle();
    if (!xTitle.empty()) {
        dc.SetFont(m_axisTitleFont);
        zvkDrawMultilineText(dc, layout.xTitle.x, layout.xTitle.y, m_measures.xAxis.title.x, xTitle, false);
    }
    const std::string yTitle = m_yAxis->GetTitle();
    if (!yTitle.empty()) {
        dc.SetFont(m_axisTitleFont);
        zvkDrawMultilineText(dc, layout.yTitle.x, layout.yTitle.y, m_measures.yAxis.title.x, yTitle, true);
    }
    if (!hasPlotArea())
        return;

    zvkAxisDrawing drawing;
    drawing.left = layout.left;
    drawing.top = layout.top;
    drawing.right = layout.right;
    drawing.bottom = layout.bottom;
    drawing.width = layout.width;
    drawing.height = layout.height;
    drawing.gap = m_measures.gap;
    drawing.xLabelSize = m_measures.xAxis.labels;
    drawing.yLabelSize = m_measures.yAxis.labels;
    drawing.xAxisMark = m_xAxisMark;
    drawing.yAxisMark = m_yAxisMark;
    drawing.solidPen = solidPen;
    drawing.dottedPen = wxPen(GetForegroundColour(), 1, wxPENSTYLE_DOT);
    drawing.colourMode = colourMode;
    const zvkNumericAxis* xAxis = numeric(m_xAxis);
    const zvkNumericAxis* yAxis = numeric(m_yAxis);
    // The zones of both axes are drawn before either axis, so that ticks, grid lines and labels
    // end up on top of them.
    if (xAxis)
        zvkDrawHorizontalAxisZones(dc, *xAxis, drawing);
    if (yAxis)
        zvkDrawVerticalAxisZones(dc, *yAxis, drawing);
    dc.SetFont(m_tickFont);
    if (xAxis)
        zvkDrawHorizontalAxis(dc, *xAxis, drawing);
    if (yAxis)
        zvkDrawVerticalAxis(dc, *yAxis, drawing);
    if (m_showNames)
        drawNames(dc);
}

void zvkPlotWindow::drawNames(wxDC& dc)
{
    const zvkNameBlock& block = m_layout.names;
    const int g = m_measures.gap;
    int x = block.position.x;
    int y = block.position.y;
    // Counts listed curves only, as the layout's widths do. With three curves of which the second
    // is unlisted, the third uses width 1, not 2.
    std::size_t k = 0;
    dc.SetFont(m_nameFont);
    for (const zvkPlot* curve : m_curves) {
        if (!curve->inLegend)
            continue;
        // An owner may list a curve after the last layout; it waits for the next.
        if (k >= block.itemWidths.size())
            break;
        curve->DrawSample(&dc, x + g, y, zvkPlotSampleWidth, block.nameHeight, true);
        dc.SetTextForeground(GetForegroundColour());
        dc.SetTextBackground(GetBackgroundColour());
        const std::string name = curve->GetName();
        zvkDrawMultilineText(dc, x + 2 * g + zvkPlotSampleWidth, y, zvkGetTextWidth(name, m_nameFont), name, false);
        // Wraps when the next name would start past the plot's right edge.
        if (block.itemWidths[k] + 2 * g + zvkPlotSampleWidth + x < m_layout.right) {
            // Suppose a gap of 5, a sample 30 wide, a right edge at 200 and items 80 wide,
            // starting at x 10. The first test gives 80 + 10 + 30 + 10 = 130, so x moves on to 90.
            // The second gives 80 + 10 + 30 + 90 = 210, so x returns to 10 and y drops by a name's
            // height and the gap.
            x += block.itemWidths[k];
        } else {
            x = block.position.x;
            y += block.nameHeight + g;
        }
        ++k;
    }
}

void zvkPlotWindow::DrawCurves(wxDC& dc, bool colourMode)
{
    // Repainting the frame first removes the curves of the previous drawing, or the busy notice.
    DrawFrame(dc, colourMode);
    if (!hasPlotArea())
        return;
    const zvkPlotLayout& layout = m_layout;
    // Created after the frame, whose titles and labels lie outside this rectangle, and in force
    // until the method returns.
    zvkClippingRegion clip(&dc,
                           zvkRect(layout.left, layout.top, layout.right - layout.left, layout.bottom - layout.top));
    // Takes one entry per curve, hidden ones included, because each slot's index refers back to
    // m_curves; filtering here would shift the indexes.
    std::vector<zvkCurveTraits> traits;
    for (const zvkPlot* curve : m_curves)
        traits.push_back({curve->kind, curve->visible, curve->selected});
    // Curves are drawn in the order of the slots, so a later one covers an earlier one. The slot
    // also tells a curve how many share its kind and which of them it is.
    for (const zvkCurveSlot& slot : zvkArrangeCurves(traits, overlapKind1)) {
        m_curves[slot.index]->Draw(&dc, m_xAxis.get(), m_yAxis.get(), m_xAxisMark, m_yAxisMark, layout.top, layout.left,
                                   layout.bottom, layout.right, slot.countOfKind, slot.indexInKind, colourMode);
    }
}

void zvkPlotWindow::DrawBusyNotice(wxDC& dc)
{
    DrawFrame(dc, true);
    if (!hasPlotArea())
        return;
    const zvkPlotLayout& layout = m_layout;
    dc.SetBrush(m_plotBrush);
    dc.SetPen(wxPen(GetForegroundColour(), 1, wxPENSTYLE_SOLID));
    const std::string text = zvkTranslate("tr_PlotWindow", "DrawingPlots");
    {
        // The inner braces end the aliased drawing before the text is drawn.
        zvkAliasedDrawing aliased(dc);
        // The box leaves 20 pixels at each side and is 40 high: with left 50, width 300 and centre
        // 100 it starts at (70, 80), 260 wide.
        dc.DrawRectangle(layout.left + 20, layout.centreY - 20, layout.width - 40, 40);
    }
    dc.SetFont(zvkGetStandardFont());
    const int h = zvkGetTextExtent(text, zvkGetDefaultFont()).y;
    zvkDrawMultilineText(dc, layout.left, layout.centreY - h / 2, layout.width, text, false);
}

void zvkPlotWindow::showBackBuffer()
{
    // Names the base class on purpose: the window's own Refresh calls this method and would
    // recurse without end. Update then forces the paint at once instead of leaving it in the event
    // queue.
    zvkPanel::Refresh(false);
    Update();
}

void zvkPlotWindow::refillLegendHost()
{
    // The weak reference turns null when the host is destroyed, so the window can outlive its
    // host.
    if (!legendHost)
        return;
    // The panels are made anew each time, so a panel pointer obtained from FindLegend does not
    // survive a redraw.
    legendHost->Clear();
    for (const zvkPlot* curve : m_curves)
        legendHost->AddCurve(curve);
}

void zvkPlotWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const std::lock_guard<std::mutex> lock(m_paintLock);
    const wxSize size = m_backBitmap.GetSize();
    dc.Blit(0, 0, size.x, size.y, &m_backDC, 0, 0);
    // The box goes straight to the screen and not into the buffer, so the next paint removes it
    // without redrawing any curves.
    if (m_dragging)
        drawZoomBox(dc);
}

// Left empty so that the system does not clear the window before each paint, which would flicker;
// the copied buffer covers the client area.
void zvkPlotWindow::OnEraseBackground(wxEraseEvent&)
{
}

void zvkPlotWindow::OnSize(wxSizeEvent&)
{
    // Refresh lays out too, but returns early while an update is open; this call makes the buffer
    // fit the new size even then.
    UpdateLayout();
    Refresh();
}

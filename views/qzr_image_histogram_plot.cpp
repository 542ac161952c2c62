/*
 * Paints a histogram with its labels and colour strips, and tells listeners which bar the pointer
 * is on. SetHistogram copies what it needs from the image into members, so the image need not
 * outlive the call. OnSize prepares the buffer and the geometry, OnPaint draws into that buffer
 * and copies it out, and OnMouseMove tests the pointer against the same geometry. Drawing and hit
 * testing thus agree as long as both use m_geometry.
 */
#include "views/qzr_image_histogram_plot.h"

#include "charts/drawing_tools.h"
#include "foundation/translated_string.h"
#include "imaging/qzr_image.h"
#include "uikit/fonts.h"
#include "uikit/markup_layout.h"
#include "uikit/markup_text_box.h"
#include "uikit/text_extent.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <string>

wxDEFINE_EVENT(zvkEVT_HISTOGRAM_MOUSE_MOVE, zvkQZRImageHistogramMouseMoveEvent);

// Run-time creation needs a constructor callable without arguments, which the defaults in the
// declaration provide.
wxIMPLEMENT_DYNAMIC_CLASS(zvkQZRImageHistogramMouseMoveEvent, wxCommandEvent);

// An event made without a type gets the plot's own event type in place of wxEVT_NULL, so it can
// still be dispatched.
zvkQZRImageHistogramMouseMoveEvent::zvkQZRImageHistogramMouseMoveEvent(wxEventType type, int id)
    : wxCommandEvent(type == wxEVT_NULL ? wxEventType(zvkEVT_HISTOGRAM_MOUSE_MOVE) : type, id)
{
}

wxBEGIN_EVENT_TABLE(zvkQZRImageHistogramPlot, zvkPanel)
    EVT_PAINT(zvkQZRImageHistogramPlot::OnPaint)
    EVT_ERASE_BACKGROUND(zvkQZRImageHistogramPlot::OnEraseBackground)
    EVT_LEFT_UP(zvkQZRImageHistogramPlot::OnLeftUp)
    EVT_MOTION(zvkQZRImageHistogramPlot::OnMouseMove)
    EVT_MOUSE_CAPTURE_LOST(zvkQZRImageHistogramPlot::OnCaptureLost)
    EVT_SIZE(zvkQZRImageHistogramPlot::OnSize)
wxEND_EVENT_TABLE()

namespace {

// The texts are kept in the analysis panel's dictionary; the plot has none of its own.
constexpr const char* dictionary = "tr_QZRImageAnalysisPanel";
// The widest count label the margin leaves room for.
constexpr const char* widestLabel = "999999";
// Also the length of m_colours, so loops up to this count stay inside the colour table.
constexpr int levelCount = zvkQZRImageHistogram::LevelCount;
constexpr int initialHeight = 250;
constexpr int border = 5;
constexpr int stripRowHeight = 5;

// A flag word without an alignment bit: left.
constexpr unsigned alignLeft = 1;

const wxColour noiseBarColour(120, 120, 120);

// Measured anew on each call, for the first size in the constructor and for the margins in OnSize.
wxSize labelExtent()
{
    return zvkGetTextExtent(widestLabel, zvkGetDefaultFont());
}

// Bar-width vertical lines side by side from x, top to bottom.
void drawBand(wxDC& dc, int x, int width, int top, int bottom)
{
    // wxDC::DrawLine leaves out its end point, so the lowest row painted is bottom - 1. With x =
    // 60 and width = 3 the columns 60, 61 and 62 are filled.
    for (int j = 0; j < width; ++j)
        dc.DrawLine(x + j, top, x + j, bottom);
}

} // namespace

zvkQZRImageHistogramPlot::zvkQZRImageHistogramPlot(wxWindow* parent)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
    // Tells wxWidgets that OnPaint covers the whole area, so the background is not erased
    // beforehand.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Wide enough for the left margin and one pixel per level.
    m_initialSize = wxSize(zvkHistogramMargin(labelExtent().x) + levelCount, initialHeight);
    SetSize(m_initialSize);
    m_backBitmap = wxBitmap(m_initialSize, wxBITMAP_SCREEN_DEPTH);
    m_backDC.SelectObject(m_backBitmap);
}

zvkQZRImageHistogramPlot::~zvkQZRImageHistogramPlot()
{
    // The bitmap member is declared after the DC and is therefore destroyed before it. It has to
    // be deselected first, as a bitmap may not go while a DC still holds it.
    m_backDC.SelectObject(wxNullBitmap);
    // wxWidgets does not allow a window to be destroyed while it holds the mouse.
    if (HasCapture())
        ReleaseMouse();
}

void zvkQZRImageHistogramPlot::SetHistogram(const zvkQZRImage& image)
{
    m_histogram = image.GetCorrectedHistogram();
    // Each call replaces a maximum set from outside, so a caller who wants another one must set it
    // afterwards.
    verticalMaximum = zvkHistogramVerticalMaximum(m_histogram);
    // Limited before the cast, so a huge unsigned value cannot turn negative. A noise level of 300
    // becomes 256, and all bars then count as noise.
    m_noiseLevel = static_cast<int>(std::min<std::uint32_t>(image.GetNoiseLevel(), levelCount));
    setColourTable(image);
    zvkRedrawWindow(this, true);
}

void zvkQZRImageHistogramPlot::setColourTable(const zvkQZRImage& image)
{
    // The display picture's palette is the colouring of the view scheme;
    // entries are blue, green, red, reserved.
    const std::uint8_t* table = image.IsEmpty() ? nullptr : image.GetGlowImage().GetColorTable();
    for (int i = 0; i < levelCount; ++i) {
        if (table) {
            // Four bytes per entry: level 10 starts at byte 40, with blue at 40, green at 41 and
            // red at 42. wxColour wants red first, hence the reversed indices.
            const std::uint8_t* entry = table + 4 * i;
            m_colours[static_cast<std::size_t>(i)] = wxColour(entry[2], entry[1], entry[0]);
        } else {
            // Without an image there is no palette, and each level stands for its own grey.
            const auto grey = static_cast<unsigned char>(i);
            m_colours[static_cast<std::size_t>(i)] = wxColour(grey, grey, grey);
        }
    }
}

wxColour zvkQZRImageHistogramPlot::GetColour(int level) const
{
    // The mask keeps the index inside the table: 256 gives entry 0 and -1 gives entry 255.
    return m_colours[static_cast<std::size_t>(level & 0xff)];
}

// Works from back to front: background, plot frame, bars, selection marks, labels. A later step
// paints over an earlier one, so the order matters. It relies on m_clientSize and m_geometry,
// which OnSize sets.
void zvkQZRImageHistogramPlot::Draw(wxDC& dc)
{
    zvkAliasedDrawing aliased(dc);
    const zvkHistogramGeometry& g = m_geometry;
    const wxColour background = GetBackgroundColour();
    dc.SetPen(wxPen(background, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(0, 0, m_clientSize.x, m_clientSize.y);

    dc.SetPen(wxPen(*wxLIGHT_GREY, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(g.plotLeft, g.plotTop, g.plotWidth, g.plotHeight);

    // The y coordinate grows downwards, so bars stand on this line and reach up. With plotTop 10
    // and plotHeight 200 the base is 210, and a bar of height 50 starts at 160.
    const int base = g.plotTop + g.plotHeight;
    const wxPen noisePen(noiseBarColour, 1, wxPENSTYLE_SOLID);
    const wxPen glowPen(*wxBLUE, 1, wxPENSTYLE_SOLID);
    for (int i = 0; i < levelCount; ++i) {
        const int h = zvkHistogramBarHeight(m_histogram.GetCount(static_cast<std::uint8_t>(i)), g.plotHeight,
                                            verticalMaximum);
        if (h == 0)
            continue;
        // Levels below the noise level are grey, the noise level itself and those above it blue.
        dc.SetPen(i < m_noiseLevel ? noisePen : glowPen);
        drawBand(dc, g.plotLeft + i * g.barWidth, g.barWidth, base - h, base);
    }

    if (m_selectedBar != -1) {
        // The neighbours of the selected bar are painted over in red.
        dc.SetPen(wxPen(*wxRED, 1, wxPENSTYLE_SOLID));
        // One row is left free at the top and one at the bottom, so that the frame stays visible.
        drawBand(dc, g.plotLeft + (m_selectedBar - 1) * g.barWidth, g.barWidth, g.plotTop + 1, base - 1);
        drawBand(dc, g.plotLeft + (m_selectedBar + 1) * g.barWidth, g.barWidth, g.plotTop + 1, base - 1);
    }
    drawLabels(dc);
}

// One text box is reused for all horizontal labels, with text and flags changed between draws. The
// three texts below the plot share one rectangle and differ just in alignment.
void zvkQZRImageHistogramPlot::drawLabels(wxDC& dc)
{
    const zvkHistogramGeometry& g = m_geometry;
    zvkMarkupTextBox label("0", 0, zvkGetStandardFont(), *wxBLACK, false, *wxBLACK_PEN, wxNullBrush, true);
    const zvkRect under(g.plotLeft, g.plotTop + g.plotHeight + border, g.plotWidth, 0);
    label.SetFlags(alignLeft);
    label.Draw(dc, under);
    label.SetText(zvkTranslate(dictionary, "Intensity"));
    label.SetFlags(zvkMarkupAlignCentre);
    label.Draw(dc, under);
    label.SetText("255");
    label.SetFlags(zvkMarkupAlignRight);
    label.Draw(dc, under);

    label.SetText("0");
    // The natural size of the text is needed to end it one border left of the plot: with plotLeft
    // 60 and a width of 18 it starts at 37.
    zvkPoint extent = label.GetExtent(dc, zvkRect());
    label.Draw(dc, zvkRect(g.plotLeft - border - extent.x, g.plotTop + g.plotHeight - extent.y, extent.x, 0));
    label.SetText(std::to_string(verticalMaximum));
    extent = label.GetExtent(dc, zvkRect());
    label.Draw(dc, zvkRect(g.plotLeft - border - extent.x, g.plotTop, extent.x, 0));

    // Reads bottom to top, centred on the plot's height.
    const std::string title = zvkTranslate(dictionary, "PixelCount");
    dc.SetFont(zvkGetStandardFont());
    dc.SetTextForeground(*wxBLACK);
    const wxSize titleSize = dc.GetTextExtent(zvkToWxString(title));
    // Text turned by 90 degrees runs upwards from its starting point, so it starts half its length
    // below the middle. With plotTop 10, plotHeight 200 and a length of 60 it runs from 140 up to
    // 80. Its unrotated height becomes the room it takes sideways.
    dc.DrawRotatedText(zvkToWxString(title), g.plotLeft - titleSize.y - border,
                       g.plotTop + g.plotHeight / 2 + titleSize.x / 2, 90);

    // Here extent still holds the size of the maximum's label; its height stands in for that of
    // the labels under the plot.
    drawColourStrip(dc, g.plotTop + g.plotHeight + extent.y + 2 * border);
}

// Two rows of bands, the display colours above the greys. Both use the bars' own x positions and
// widths, so each band lies straight below its bar.
void zvkQZRImageHistogramPlot::drawColourStrip(wxDC& dc, int top)
{
    const zvkHistogramGeometry& g = m_geometry;
    for (int j = 0; j < levelCount; ++j) {
        const int x = g.plotLeft + j * g.barWidth;
        dc.SetPen(wxPen(m_colours[static_cast<std::size_t>(j)], 1, wxPENSTYLE_SOLID));
        drawBand(dc, x, g.barWidth, top, top + stripRowHeight);
        const auto grey = static_cast<unsigned char>(j);
        dc.SetPen(wxPen(wxColour(grey, grey, grey), 1, wxPENSTYLE_SOLID));
        drawBand(dc, x, g.barWidth, top + stripRowHeight, top + 2 * stripRowHeight);
    }
}

void zvkQZRImageHistogramPlot::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // Covers drawing and copying together, so the buffer cannot be redrawn between the two.
    const std::lock_guard<std::mutex> lock(m_lock);
    Draw(m_backDC);
    dc.Blit(0, 0, m_clientSize.x, m_clientSize.y, &m_backDC, 0, 0);
}

// Left empty on purpose of the event: handling it keeps the default erasing, and with it flicker,
// away.
void zvkQZRImageHistogramPlot::OnEraseBackground(wxEraseEvent&)
{
}

// Releasing the button changes nothing, because the mouse capture depends on the pointer's
// position and is handled in OnMouseMove.
void zvkQZRImageHistogramPlot::OnLeftUp(wxMouseEvent&)
{
}

void zvkQZRImageHistogramPlot::OnMouseMove(wxMouseEvent&)
{
    // Where the pointer is now, not where the event says it was.
    const wxPoint point = ScreenToClient(wxGetMousePosition());
    m_selectedBar = zvkHistogramBarAt(m_geometry, point.x, point.y);
    if (m_selectedBar != -1) {
        // The mouse is captured on the way onto a bar, so that moves outside the window still
        // arrive and can clear the mark. The HasCapture checks keep capture and release in pairs.
        if (!HasCapture())
            CaptureMouse();
    } else if (HasCapture()) {
        ReleaseMouse();
    }
    zvkRedrawWindow(this, true);

    // Sent after m_selectedBar is updated, so a listener that asks GetSelectedBar gets the same
    // bar as in the event. Off the bars both fields are -1.
    zvkQZRImageHistogramMouseMoveEvent event(zvkEVT_HISTOGRAM_MOUSE_MOVE, GetId());
    event.barIndex = m_selectedBar;
    event.pixelCount = -1;
    if (m_selectedBar != -1) {
        const std::uint32_t count = m_histogram.GetCount(static_cast<std::uint8_t>(m_selectedBar & 0xff));
        event.pixelCount = static_cast<int>(count);
    }
    GetEventHandler()->ProcessEvent(event);
}

void zvkQZRImageHistogramPlot::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // wxWidgets expects a window that captures the mouse to handle this event. The capture is
    // already gone, so there is nothing to release.
    zvkRedrawWindow(this, true);
}

void zvkQZRImageHistogramPlot::OnSize(wxSizeEvent& event)
{
    event.Skip();
    m_clientSize = GetClientSize();
    {
        // A bitmap needs at least one pixel each way, while a client area can shrink to zero.
        const wxSize bufferSize(std::max(m_clientSize.x, 1), std::max(m_clientSize.y, 1));
        // The old bitmap must leave the DC before it is replaced, and the new one is selected
        // again at once so that the DC remains drawable.
        m_backDC.SelectObject(wxNullBitmap);
        m_backBitmap = wxBitmap(bufferSize, wxBITMAP_SCREEN_DEPTH);
        m_backDC.SelectObject(m_backBitmap);
    }
    const wxSize label = labelExtent();
    m_geometry = zvkLayOutHistogram(m_clientSize.x, m_clientSize.y, label.x, label.y);
}

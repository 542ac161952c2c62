#pragma once
// The panel that shows curves on a horizontal and a vertical axis: an
// optional title above, the plot rectangle with ticks, grid and labels, the
// axis titles and the curve names below. Everything is drawn into a back
// buffer of the window's size, which painting only copies.
#include "charts/plot_layout.h"
#include "charts/plot_zoom.h"
#include "uikit/panel.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/weakref.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class zvkAxis;
class zvkPlot;
class zvkPlotLegendHost;

class zvkPlotWindow : public zvkPanel {
public:
    using zvkPanel::HitTest;

    zvkPlotWindow(wxWindow* parent, wxWindowID id, const std::string& title,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTAB_TRAVERSAL);
    ~zvkPlotWindow() override;

    // Changes between BeginUpdate and the matching EndUpdate lay the window
    // out at once but draw it only once, at the end.
    void BeginUpdate();
    void EndUpdate();

    // Lays out and redraws at once, unless an update is open. Above 200
    // visible curves a notice shows first and pending events are handled.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

    void SetTitle(const std::string& title);
    // Measures the title, or takes 0 x 0 when it is hidden or empty.
    void UpdateTitleSize();
    // Whether the curve names are drawn below the plot.
    void ShowLegend(bool show);
    // The window takes the axis and keeps a copy as its unzoomed axis; null
    // is ignored.
    void SetXAxis(std::unique_ptr<zvkAxis> axis);
    void SetYAxis(std::unique_ptr<zvkAxis> axis);
    // The tick of the vertical axis whose line is drawn solid; ignored
    // outside 0 ... the horizontal axis's tick count.
    void SetXAxisMark(int index);
    // The tick of the horizontal axis whose line is drawn solid; ignored
    // outside 0 ... the vertical axis's tick count.
    void SetYAxisMark(int index);
    // The window owns the curve from now on. A curve already listed, or
    // null, changes nothing.
    void AddCurve(zvkPlot* curve, bool redraw = true);
    void RemoveAllCurves(bool redraw = true);
    // Null when index is not below the number of curves.
    zvkPlot* GetCurve(unsigned index) const;
    std::size_t GetCurveCount() const { return m_curves.size(); }
    // No redraw.
    void SetPlotBackground(const wxColour& colour);
    int CountVisibleCurves() const;

    // Frame, axes, names and the visible curves, clipped to the plot
    // rectangle, on any DC; the colour mode off draws black on white.
    void DrawCurves(wxDC& dc, bool colourMode);
    void DrawFrame(wxDC& dc, bool colourMode);

    // Measure the tick labels and titles of the current axes.
    void MeasureXAxis();
    void MeasureYAxis();
    // Places every part for the client size and remakes the back buffer.
    void UpdateLayout();

    const zvkAxis* GetXAxis() const { return m_xAxis.get(); }
    const zvkAxis* GetYAxis() const { return m_yAxis.get(); }
    const zvkAxis* GetUnzoomedXAxis() const { return m_xUnzoomed.get(); }
    const zvkAxis* GetUnzoomedYAxis() const { return m_yUnzoomed.get(); }
    const zvkPlotLayout& GetLayout() const { return m_layout; }
    const zvkPlotMeasures& GetMeasures() const { return m_measures; }
    int GetXAxisMark() const { return m_xAxisMark; }
    int GetYAxisMark() const { return m_yAxisMark; }
    bool IsLegendShown() const { return m_showNames; }
    wxColour GetPlotBackground() const { return m_plotColour; }

    // The union of the data bounds of the curves that have points; 0 ... 1
    // until the first of them.
    double GetXMin() const { return m_xMin; }
    double GetXMax() const { return m_xMax; }
    double GetYMin() const { return m_yMin; }
    double GetYMax() const { return m_yMax; }

    // The right button zooms (drag a box; double-click inside resets) and a
    // double-click beside an axis opens its range dialog.
    void EnableZoom(bool enable) { m_zoomEnabled = enable; }
    bool IsZoomEnabled() const { return m_zoomEnabled; }
    // Restyles the curve through the curve style dialog, titled with title or
    // else the curve's name; true when the user accepted it.
    bool EditCurveStyle(zvkPlot* curve, const std::string& title);
    // The curve under the pointer, or -1; *pointIndex gets the point hit and
    // stays as it was when the curve's fitted line was hit. exclusive first
    // clears every curve's selection. Needs two value axes of usable spans.
    int HitTest(const wxMouseEvent& event, bool exclusive, int* pointIndex = nullptr);
    // Both axes show the box's ranges; the box (-1, -1, -1, -1) brings back
    // the owner's axes. A box 3 pixels or less across either way is ignored.
    void Zoom(int x, int y, int w, int h);
    // The range dialog of the axis beside the pointer: the vertical one left
    // of the plot, the horizontal one below it.
    void EditAxisRange(const wxMouseEvent& event);
    bool IsDragging() const { return m_dragging; }
    const zvkZoomBox& GetZoomBox() const { return m_box; }

    // Owners assign these directly; they take effect at the next layout or
    // redraw.
    bool titleShown = true;
    // Both black: the plain background colour; equal: that colour; else a
    // gradient from top to bottom.
    wxColour gradientTop = *wxBLACK;
    wxColour gradientBottom = *wxBLACK;
    // Every curve of kind 1 is drawn as the only one of its kind.
    bool overlapKind1 = false;
    // Refilled with one legend panel per listed curve at every redraw.
    wxWeakRef<zvkPlotLegendHost> legendHost;
    // Left clicks select points and curves.
    bool curveClicks = false;
    // With curveClicks, a double-click on a curve asks for its restyling.
    bool curveDoubleClicks = false;

private:
    zvkPlotTextMeasurer measurer() const;
    std::vector<std::string> legendNames() const;
    void drawNames(wxDC& dc);
    void DrawBusyNotice(wxDC& dc);
    // Puts the back buffer on the screen now.
    void showBackBuffer();
    void refillLegendHost();
    bool hasPlotArea() const { return m_layout.width > 0 && m_layout.height > 0; }

    bool isInside(const wxPoint& point) const;
    bool hasValueAxes() const;
    int hitTest(const wxPoint& point, bool exclusive, int* pointIndex);
    void sendCurveEvent(wxEventType type, int curve, long point = 0);
    void sendMouseMove(const wxPoint& point, bool outside);
    void drawZoomBox(wxDC& dc) const;
    void endDrag();

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnRightDoubleClick(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    std::vector<zvkPlot*> m_curves;
    std::unique_ptr<zvkAxis> m_xAxis;
    std::unique_ptr<zvkAxis> m_yAxis;
    std::unique_ptr<zvkAxis> m_xUnzoomed;
    std::unique_ptr<zvkAxis> m_yUnzoomed;
    std::string m_title;
    wxColour m_plotColour;
    wxBrush m_plotBrush;
    bool m_showNames = true;
    int m_xAxisMark = 0;
    int m_yAxisMark = 0;
    int m_updateCount = 0;
    wxMemoryDC m_backDC;
    wxBitmap m_backBitmap;
    wxFont m_tickFont;
    wxFont m_nameFont;
    wxFont m_axisTitleFont;
    wxFont m_titleFont;
    zvkPlotMeasures m_measures;
    zvkPlotLayout m_layout;
    double m_xMax = 1;
    double m_xMin = 0;
    double m_yMax = 1;
    double m_yMin = 0;
    // Held while a paint copies the back buffer.
    std::mutex m_paintLock;
    bool m_zoomEnabled = false;
    bool m_dragging = false;
    zvkZoomBox m_box;
    // A motion is being handled: one that arrives meanwhile (through a
    // yield) is dropped.
    bool m_motionGuard = false;

    wxDECLARE_EVENT_TABLE();
};

// The plot window's mouse: read-out, selection by clicks, the zoom box, the
// axis range dialog and restyling a curve.
#include "charts/axis.h"
#include "charts/drawing_tools.h"
#include "charts/plot.h"
#include "charts/plot_dialog.h"
#include "charts/plot_events.h"
#include "charts/plot_hit_test.h"
#include "charts/plot_scale_dialog.h"
#include "charts/plot_window.h"
#include "charts/points_array.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/window_housekeeping.h"

#include <wx/cursor.h>
#include <wx/dc.h>

#include <cmath>
#include <cstdlib>

namespace {

// Null comes back both for an axis that is not set and for one that is not numeric, so one test by
// the caller covers both.
zvkNumericAxis* numeric(const std::unique_ptr<zvkAxis>& axis)
{
    return dynamic_cast<zvkNumericAxis*>(axis.get());
}

bool isValueAxis(const zvkNumericAxis* axis)
{
    return axis && axis->kind == zvkValueAxis;
}

// A NaN end passes the test for zero but fails isfinite, as does a difference too large for a
// double.
bool hasUsableSpan(const zvkNumericAxis& axis)
{
    const double span = axis.GetMax() - axis.GetMin();
    return span != 0 && std::isfinite(span);
}

} // namespace

// Both edges count as inside: a plot from left 50 to right 250 takes x = 50 and x = 250 alike.
bool zvkPlotWindow::isInside(const wxPoint& point) const
{
    return hasPlotArea() && m_layout.left <= point.x && point.x <= m_layout.right && m_layout.top <= point.y &&
        point.y <= m_layout.bottom;
}

// Once this is true, numeric() of either axis is not null, which hitTest and sendMouseMove rely on
// when they dereference.
bool zvkPlotWindow::hasValueAxes() const
{
    return isValueAxis(numeric(m_xAxis)) && isValueAxis(numeric(m_yAxis));
}

// ProcessEvent runs the handlers before this returns, so they see the curve as the caller has left
// it up to this call.
void zvkPlotWindow::sendCurveEvent(wxEventType type, int curve, long point)
{
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetInt(curve);
    event.SetExtraLong(point);
    GetEventHandler()->ProcessEvent(event);
}

int zvkPlotWindow::HitTest(const wxMouseEvent& event, bool exclusive, int* pointIndex)
{
    return hitTest(event.GetPosition(), exclusive, pointIndex);
}

// The position becomes pixels from the plot's left edge and up from its bottom, and zvkHitTest
// compares it with a shape for each curve. pointIndex is written only when a point is hit, so the
// caller must set it beforehand. With exclusive, selected curves are unselected even when nothing
// is hit, but a position refused by the first test leaves the selection alone.
int zvkPlotWindow::hitTest(const wxPoint& point, bool exclusive, int* pointIndex)
{
    const zvkNumericAxis* xAxis = numeric(m_xAxis);
    const zvkNumericAxis* yAxis = numeric(m_yAxis);
    if (m_curves.empty() || !hasValueAxes() || !isInside(point) || !hasUsableSpan(*xAxis) || !hasUsableSpan(*yAxis))
        return -1;
    const int width = m_layout.width;
    const int height = m_layout.height;
    const int dx = point.x - m_layout.left;
    const int dy = m_layout.bottom - point.y;

    if (exclusive) {
        // Matched by the EndUpdate after the search under the same condition, so no return may
        // come between them.
        BeginUpdate();
        for (std::size_t i = 0; i < m_curves.size(); ++i) {
            zvkPlot* curve = m_curves[i];
            if (!curve->selected)
                continue;
            curve->ClearSelection();
            curve->selected = false;
            sendCurveEvent(zvkEVT_PLOT_CURVE_UNSELECTED, static_cast<int>(i));
        }
    }

    std::vector<zvkCurveHitShape> shapes;
    // Curves that cannot be hit still get a shape, which keeps hit.curve usable as an index into
    // m_curves.
    for (const zvkPlot* curve : m_curves) {
        zvkCurveHitShape shape;
        const auto* points = dynamic_cast<const zvkPointsArray*>(curve);
        shape.hittable = curve->visible && curve->kind == 0 && points;
        if (shape.hittable) {
            if (points->fitLine) {
                double value = 0;
                xAxis->PixelToValue(width, dx, &value);
                int py = 0;
                yAxis->ValueToPixel(height, points->Evaluate(value), &py);
                // Measured straight up or down in the pointer's column, not at right angles to the
                // line.
                shape.lineDistance = std::abs(py - dy);
            }
            for (int k = 0; k < points->GetCount(); ++k) {
                int px = 0;
                int py = 0;
                xAxis->ValueToPixel(width, points->GetPosition(k), &px);
                yAxis->ValueToPixel(height, points->GetValue(k), &py);
                shape.points.emplace_back(px, py);
            }
        }
        shapes.push_back(std::move(shape));
    }
    const zvkPlotHit hit = zvkHitTest(shapes, dx, dy);
    // A curve can be hit without a point; the caller's value then stays, and OnLeftUp takes its -1
    // as the whole curve.
    if (hit.curve >= 0 && hit.point >= 0 && pointIndex)
        *pointIndex = hit.point;

    if (exclusive)
        EndUpdate();
    return hit.curve;
}

void zvkPlotWindow::sendMouseMove(const wxPoint& point, bool outside)
{
    if (!hasValueAxes())
        return;
    zvkPlotMouseMoveEvent event(zvkEVT_PLOT_MOUSE_MOVE, GetId());
    event.outside = outside || !isInside(point);
    if (!event.outside) {
        int pointIndex = -1;
        // Not exclusive, so moving the mouse leaves the selection alone.
        const int curve = hitTest(point, false, &pointIndex);
        if (curve >= 0) {
            event.curveIndex = curve;
            event.pointIndex = pointIndex;
        }
        // Inside the plot rectangle its width and height are at least 1.
        const zvkNumericAxis* xAxis = numeric(m_xAxis);
        const zvkNumericAxis* yAxis = numeric(m_yAxis);
        // On an axis from 0 to 10, drawn 200 pixels wide from left 100, x = 150 gives 10 * 50 /
        // 200 = 2.5. The double factor comes first, so no integer division cuts the result.
        event.xValue = xAxis->GetMin() +
            (xAxis->GetMax() - xAxis->GetMin()) * (point.x - m_layout.left) / m_layout.width;
        event.yValue = yAxis->GetMin() +
            (yAxis->GetMax() - yAxis->GetMin()) * (m_layout.bottom - point.y) / m_layout.height;
    }
    GetEventHandler()->ProcessEvent(event);
}

// Four times -1 restores the unzoomed axes; other values are a box in window pixels. The box is
// read against the axes now shown, so a second zoom goes deeper, while title, precision and
// switches come from the unzoomed axes.
void zvkPlotWindow::Zoom(int x, int y, int w, int h)
{
    if (x == -1 && y == -1 && w == -1 && h == -1) {
        m_xAxis = m_xUnzoomed->Clone();
        m_yAxis = m_yUnzoomed->Clone();
    } else {
        const zvkNumericAxis* xAxis = numeric(m_xAxis);
        const zvkNumericAxis* yAxis = numeric(m_yAxis);
        const zvkNumericAxis* xUnzoomed = numeric(m_xUnzoomed);
        const zvkNumericAxis* yUnzoomed = numeric(m_yUnzoomed);
        if (!xAxis || !yAxis || !xUnzoomed || !yUnzoomed)
            return;
        const zvkPlotRectangle plot{m_layout.left, m_layout.top, m_layout.right, m_layout.bottom};
        const auto span = zvkZoomBoxSpan({x, y, w, h}, plot);
        if (!span)
            return;
        const auto xRange = zvkZoomRange(*xAxis, span->left, span->right, m_layout.width);
        const auto yRange = zvkZoomRange(*yAxis, span->low, span->high, m_layout.height);
        if (!xRange || !yRange)
            return;
        // Both ranges are known before either axis is replaced, so a refusal leaves the pair as it
        // was. The assignment also destroys the axis that xAxis points to.
        m_xAxis = zvkMakeZoomedAxis(*xUnzoomed, *xRange);
        m_yAxis = zvkMakeZoomedAxis(*yUnzoomed, *yRange);
    }
    BeginUpdate();
    MeasureXAxis();
    MeasureYAxis();
    UpdateLayout();
    EndUpdate();
}

// The click's place picks the axis. With left = 60 and bottom = 300, (40, 320) edits the vertical
// axis, since the left side is tested first, (200, 320) the horizontal one, and (200, 100)
// neither.
void zvkPlotWindow::EditAxisRange(const wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    bool vertical = false;
    if (point.x < m_layout.left)
        vertical = true;
    else if (point.y <= m_layout.bottom)
        return;
    const std::unique_ptr<zvkAxis>& current = vertical ? m_yAxis : m_xAxis;
    const zvkNumericAxis* axis = numeric(current);
    const zvkNumericAxis* unzoomed = numeric(vertical ? m_yUnzoomed : m_xUnzoomed);
    if (!isValueAxis(axis) || !unzoomed)
        return;

    zvkPlotScaleDialog dialog(zvkGetDialogParent(this));
    dialog.GetMinField()->SetPrecision(axis->GetPrecision());
    dialog.GetMaxField()->SetPrecision(axis->GetPrecision());
    dialog.GetMinField()->SetValue(axis->GetMin());
    dialog.GetMaxField()->SetValue(axis->GetMax());
    if (dialog.ShowModal() != wxID_OK)
        return;
    auto edited = zvkMakeEditedAxis(*axis, *unzoomed, dialog.GetMinField()->GetValue(),
                                    dialog.GetMaxField()->GetValue(), vertical);
    if (!edited)
        return;
    if (vertical) {
        m_yAxis = std::move(edited);
        MeasureYAxis();
    } else {
        m_xAxis = std::move(edited);
        MeasureXAxis();
    }
    UpdateLayout();
    Refresh();
}

bool zvkPlotWindow::EditCurveStyle(zvkPlot* curve, const std::string& title)
{
    if (!curve)
        return false;
    zvkPlotDialog dialog(this, title.empty() ? curve->GetName() : title);
    dialog.SetPen(curve->GetPen());
    dialog.SetMarkerKind(curve->markerKind);
    dialog.SetPointsVisible(curve->markersShown);
    if (dialog.ShowModal() == wxID_CANCEL)
        return false;
    // SetPen is virtual: on a points array it recolours the error bars too.
    curve->SetPen(dialog.GetPen());
    curve->markerKind = dialog.markerKind;
    curve->markersShown = dialog.pointsVisible;
    Refresh();
    return true;
}

void zvkPlotWindow::drawZoomBox(wxDC& dc) const
{
    const int x0 = m_box.x;
    const int y0 = m_box.y;
    // Gives the pointer's column for either direction: a drag from 100 left to 80 has w = -19, and
    // 100 - 19 - 1 = 80.
    const int x1 = x0 + m_box.w - 1;
    const int y1 = y0 + m_box.h - 1;
    zvkAliasedDrawing aliased(dc);
    dc.SetPen(*wxBLACK_DASHED_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const bool across = std::abs(m_box.w) > 1;
    const bool up = std::abs(m_box.h) > 1;
    if (across && up) {
        // DrawLine leaves out its end pixel, so each side starts where the one before ended and
        // the corners are closed.
        dc.DrawLine(x0, y0, x1, y0);
        dc.DrawLine(x1, y0, x1, y1);
        dc.DrawLine(x1, y1, x0, y1);
        dc.DrawLine(x0, y1, x0, y0);
    } else if (across) {
        dc.DrawLine(x0, y0, x1, y0);
    } else if (up) {
        dc.DrawLine(x0, y0, x0, y1);
    } else {
        dc.DrawPoint(x0, y0);
    }
}

// The flag goes first, so that OnCaptureLost would ignore anything the release sets off.
// ReleaseMouse must not be called without the capture.
void zvkPlotWindow::endDrag()
{
    m_dragging = false;
    if (HasCapture())
        ReleaseMouse();
}

void zvkPlotWindow::OnLeftDown(wxMouseEvent& event)
{
    // Skipping keeps the toolkit's default handling of the press, such as taking the focus.
    event.Skip();
}

// A plain click replaces the selection; with Ctrl or Shift it adds to it, or takes a selected
// point out again.
void zvkPlotWindow::OnLeftUp(wxMouseEvent& event)
{
    if (!curveClicks || m_curves.empty())
        return;
    const bool exclusive = !event.ControlDown() && !event.ShiftDown();
    if (exclusive)
        BeginUpdate();
    int point = -1;
    const int index = HitTest(event, exclusive, &point);
    if (index >= 0) {
        zvkPlot* curve = m_curves[static_cast<std::size_t>(index)];
        if (point == -1) {
            curve->SetAllSelected(true);
        } else if (curve->IsPointSelected(point)) {
            curve->DeselectPoint(point);
            sendCurveEvent(zvkEVT_PLOT_POINT_UNSELECTED, index, point);
        } else {
            curve->SelectPoint(point);
            sendCurveEvent(zvkEVT_PLOT_POINT_SELECTED, index, point);
        }
        // Derived from the points before the curve event goes out. Ctrl-clicking the one selected
        // point leaves none, so the curve is reported as unselected.
        curve->selected = curve->IsAllSelected() || !curve->GetSelectedPoints().empty();
        sendCurveEvent(curve->selected ? zvkEVT_PLOT_CURVE_SELECTED : zvkEVT_PLOT_CURVE_UNSELECTED, index);
        Refresh();
    }
    if (exclusive)
        EndUpdate();
}

void zvkPlotWindow::OnLeftDoubleClick(wxMouseEvent& event)
{
    if (m_zoomEnabled && !isInside(event.GetPosition())) {
        EditAxisRange(event);
        return;
    }
    if (!curveClicks || !curveDoubleClicks)
        return;
    // Only a notice: the selection is the single clicks' business.
    const int index = HitTest(event, false);
    if (index >= 0)
        sendCurveEvent(zvkEVT_PLOT_CURVE_STYLE_CHANGED, index);
}

// Starts the drag with a box of one pixel. The capture brings later motion and the release here
// even when the pointer leaves the window.
void zvkPlotWindow::OnRightDown(wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    if (!m_zoomEnabled || !hasValueAxes() || !isInside(point))
        return;
    m_box = {point.x, point.y, 1, 1};
    m_dragging = true;
    if (!HasCapture())
        CaptureMouse();
    SetCursor(wxCursor(wxCURSOR_MAGNIFIER));
}

void zvkPlotWindow::OnMotion(wxMouseEvent& event)
{
    if (m_motionGuard)
        return;
    // A handler of the move event may cause another motion event; the guard drops it instead of
    // nesting.
    m_motionGuard = true;
    sendMouseMove(event.GetPosition(), false);
    if (m_dragging && event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
        const zvkPlotRectangle plot{m_layout.left, m_layout.top, m_layout.right, m_layout.bottom};
        m_box = zvkDragZoomBox(m_box, event.GetX(), event.GetY(), plot);
        // The paint handler draws the box over the copied back buffer.
        showBackBuffer();
    }
    m_motionGuard = false;
}

void zvkPlotWindow::OnRightUp(wxMouseEvent&)
{
    if (!m_dragging)
        return;
    // m_box outlives the drag, so Zoom can still read it. A click without movement has a box of 1
    // by 1, which Zoom refuses.
    endDrag();
    Zoom(m_box.x, m_box.y, m_box.w, m_box.h);
    SetCursor(wxNullCursor);
    // A refused zoom updates nothing, so the drawn box has to be wiped here.
    showBackBuffer();
}

// The second press arrives as this event and not as OnRightDown, so no drag starts and the release
// after it does nothing.
void zvkPlotWindow::OnRightDoubleClick(wxMouseEvent& event)
{
    if (!m_zoomEnabled)
        return;
    if (isInside(event.GetPosition()))
        Zoom(-1, -1, -1, -1);
    else
        EditAxisRange(event);
}

void zvkPlotWindow::OnLeaveWindow(wxMouseEvent& event)
{
    sendMouseMove(event.GetPosition(), true);
}

void zvkPlotWindow::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The drag ends where it is, without a zoom.
    if (!m_dragging)
        return;
    // The capture is already gone, so endDrag with its ReleaseMouse is not the way out here.
    m_dragging = false;
    SetCursor(wxNullCursor);
    showBackBuffer();
}

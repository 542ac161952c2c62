/*
 * Drives a shown plot window with mouse events and checks zooming, selection, value read-outs and
 * the two dialogs it opens. InteractionFixture builds a plot with known axes, turns values into
 * pixels with at(), and records what reaches the frame in notices and readouts, which the tests
 * compare in order. Most events are handed straight to the plot and are finished when the call
 * returns; one test moves the real pointer and has to wait after each step. A modal dialog blocks
 * the call that opens it, so its answer is queued with CallAfter beforehand. Tests that switch the
 * language set it back to 0.
 */
#include "charts/axis.h"
#include "charts/plot_dialog.h"
#include "charts/plot_events.h"
#include "charts/plot_scale_dialog.h"
#include "charts/plot_window.h"
#include "charts/points_array.h"
#include "foundation/language.h"
#include "tests/support/gui_test.h"
#include "uikit/numeric_text_ctrl.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/spinbutt.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A command event reduced to what the tests compare: its type, the curve from GetInt and the point
// from GetExtraLong. The default equality lets whole lists be compared, so a missing, extra or
// reordered notice fails.
struct Notice {
    wxEventType type;
    int curve;
    long point;

    bool operator==(const Notice&) const = default;
};

// The values are copied out because the event itself is gone once its handler returns.
struct Readout {
    double x, y;
    int curve, point;
    bool outside;
};

std::unique_ptr<zvkNumericAxis> valueAxis(const std::string& title, double min, double max)
{
    // The 10 is the tick count that the tests read back, so a return from 2 to 10 shows that a
    // zoom has been undone.
    auto axis = std::make_unique<zvkNumericAxis>(title, min, max, 10, 1, 1, false);
    axis->ShowLabels(true);
    axis->ShowGrid(true);
    return axis;
}

// The first shown top-level window of the class, such as a dialog in its
// modal loop.
template <class Window>
Window* shownWindow()
{
    // Hidden windows are passed over. The result is null when no window of the class is shown,
    // which callers must check.
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* found = dynamic_cast<Window*>(window); found && found->IsShown())
            return found;
    }
    return nullptr;
}

void click(wxWindow* window, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// A shown plot of 0 ... 300 by 0 ... 200 with zoom and clicks on, and the
// notices that reach its frame.
struct InteractionFixture {
    // The pointer is parked at (1000, 740), outside the 480 by 360 frame at the origin. Real
    // motion over the plot would add read-outs of its own and upset the tests that count them.
    InteractionFixture() : frame(new wxFrame(nullptr, wxID_ANY, "Plot", wxPoint(0, 0), wxSize(480, 360)))
    {
        // The pointer stays away until a test moves it.
        wxUIActionSimulator().MouseMove(1000, 740);
        // The size given to the constructor includes the frame's borders. Setting the client size
        // gives the plot its full 480 by 360 pixels, which the wait at the end also checks for.
        frame->SetClientSize(480, 360);
        plot = new zvkPlotWindow(frame.get(), wxID_ANY, "Isolines", wxPoint(0, 0), wxSize(480, 360));
        plot->BeginUpdate();
        plot->SetXAxis(valueAxis("Radius", 0, 300));
        plot->SetYAxis(valueAxis("Level", 0, 200));
        plot->EndUpdate();
        plot->EnableZoom(true);
        plot->curveClicks = true;
        plot->curveDoubleClicks = true;
        for (const auto& type :
             {zvkEVT_PLOT_CURVE_SELECTED, zvkEVT_PLOT_CURVE_UNSELECTED, zvkEVT_PLOT_CURVE_STYLE_CHANGED,
              zvkEVT_PLOT_POINT_SELECTED, zvkEVT_PLOT_POINT_UNSELECTED}) {
            // Command events travel up from the plot to its parent, so the frame can collect them.
            // The handlers keep a pointer to this fixture, so it must stay where it was built.
            frame->Bind(type, [this](wxCommandEvent& event) {
                EXPECT_EQ(event.GetEventObject(), plot);
                notices.push_back({event.GetEventType(), event.GetInt(), event.GetExtraLong()});
            });
        }
        frame->Bind(zvkEVT_PLOT_MOUSE_MOVE, [this](zvkPlotMouseMoveEvent& event) {
            EXPECT_EQ(event.GetId(), plot->GetId());
            readouts.push_back({event.xValue, event.yValue, event.curveIndex, event.pointIndex, event.outside});
        });
        frame->Show();
        // The tests take pixels from the layout, so the window must have its final size before
        // they start.
        EXPECT_TRUE(WaitFor([&] { return plot->IsShownOnScreen() && plot->GetClientSize() == wxSize(480, 360); }));
    }

    const zvkPlotLayout& layout() const { return plot->GetLayout(); }
    // The pixel of a value pair.
    wxPoint at(double x, double y) const
    {
        // Scales x from 0 ... 300 to the width and y from 0 ... 200 to the height, counting y
        // upwards from the bottom. Adding 0.5 before the cut rounds to the nearest pixel: at a
        // width of 401, x = 150 gives 200.5 + 0.5 = 201. The ranges are fixed here, so the result
        // is right for the fixture's own axes and not after a zoom.
        const zvkPlotLayout& l = layout();
        return {l.left + static_cast<int>(x * l.width / 300 + 0.5),
                l.bottom - static_cast<int>(y * l.height / 200 + 0.5)};
    }

    zvkPointsArray* addCurve(const std::vector<std::pair<double, double>>& points)
    {
        auto* curve = new zvkPointsArray("curve", wxPen(*wxBLUE, 1), wxPen(*wxBLACK, 1));
        for (const auto& [x, y] : points)
            curve->AddPoint(y, x, 0, 0);
        curve->markersShown = true;
        plot->AddCurve(curve);
        return curve;
    }

    // Hands the event straight to the plot without moving the real pointer, so its effects can be
    // checked on the next line. A motion needs rightHeld to count as made with the right button
    // down.
    void mouse(wxEventType type, wxPoint point, bool ctrl = false, bool rightHeld = false)
    {
        wxMouseEvent event(type);
        event.SetPosition(point);
        event.SetControlDown(ctrl);
        event.m_rightDown = rightHeld;
        event.SetEventObject(plot);
        plot->GetEventHandler()->ProcessEvent(event);
    }

    // Leaves the button pressed, so a test can look at the running drag and then end it in its own
    // way.
    void rightDrag(wxPoint from, wxPoint to)
    {
        mouse(wxEVT_RIGHT_DOWN, from);
        mouse(wxEVT_MOTION, to, false, true);
    }

    // Asks the plot anew each time, because zooming and the axis dialog change which axis is in
    // use. The cast to a reference throws if the axis is not numeric.
    const zvkNumericAxis& xAxis() const { return dynamic_cast<const zvkNumericAxis&>(*plot->GetXAxis()); }
    const zvkNumericAxis& yAxis() const { return dynamic_cast<const zvkNumericAxis&>(*plot->GetYAxis()); }

    ScopedWindow<wxFrame> frame;
    zvkPlotWindow* plot = nullptr;
    std::vector<Notice> notices;
    std::vector<Readout> readouts;
};

} // namespace

TEST(PlotInteraction, RightDragZoomsAndGivesBackCaptureAndCursor)
{
    InteractionFixture fixture;
    const zvkPlotLayout& l = fixture.layout();
    const wxPoint start(l.left + 60, l.top + 40);
    fixture.rightDrag(start, start + wxPoint(149, 99));
    EXPECT_TRUE(fixture.plot->IsDragging());
    EXPECT_TRUE(fixture.plot->HasCapture());
    EXPECT_TRUE(fixture.plot->GetCursor().IsOk());
    // Both end pixels belong to the box: a move by 149 and 99 gives 150 by 100.
    EXPECT_EQ(fixture.plot->GetZoomBox(), (zvkZoomBox{start.x, start.y, 150, 100}));
    // The box is drawn over the plot: its dashed top edge has black pixels.
    const wxImage dragging = SaveShot(fixture.frame.get(), "plot_zoom_box");
    // Each black pixel along the top edge adds one. Asking for more than 40 of 150 leaves room for
    // the gaps between the dashes.
    int black = 0;
    for (int x = start.x; x < start.x + 150; ++x)
        black += dragging.GetRed(x, start.y) == 0 && dragging.GetBlue(x, start.y) == 0;
    EXPECT_GT(black, 40);

    // The inverse of at(): the distance from the left or bottom edge times the range, divided by
    // the size. The start lies 60 pixels from the left, so a width of 400 would give 60 * 300 /
    // 400 = 45. The upper edge of the box gives the largest y, as pixels count downwards.
    const double xMin = (start.x - l.left) * 300.0 / l.width;
    const double yMax = (l.bottom - start.y) * 200.0 / l.height;
    fixture.mouse(wxEVT_RIGHT_UP, start + wxPoint(149, 99));
    EXPECT_FALSE(fixture.plot->IsDragging());
    EXPECT_FALSE(fixture.plot->HasCapture());
    // An invalid cursor means that the plot has none of its own any more.
    EXPECT_FALSE(fixture.plot->GetCursor().IsOk());
    EXPECT_DOUBLE_EQ(fixture.xAxis().GetMin(), xMin);
    // The maximum belongs to the last pixel of the box, 149 from the start, and not to the box
    // width of 150.
    EXPECT_DOUBLE_EQ(fixture.xAxis().GetMax(), (start.x + 149 - l.left) * 300.0 / l.width);
    EXPECT_DOUBLE_EQ(fixture.yAxis().GetMax(), yMax);
    // The zoomed axes are told from the owner's by 2 ticks instead of 10 and by a title that goes
    // on with a bracket.
    EXPECT_EQ(fixture.xAxis().GetTickCount(), 2);
    EXPECT_EQ(fixture.xAxis().GetTitle().rfind("Radius (", 0), 0u);
    SaveShot(fixture.frame.get(), "plot_zoomed");

    // A right double-click inside brings back the owner's axes.
    fixture.mouse(wxEVT_RIGHT_DCLICK, wxPoint(l.left + 10, l.top + 10));
    EXPECT_EQ(fixture.xAxis().GetTitle(), "Radius");
    EXPECT_DOUBLE_EQ(fixture.xAxis().GetMax(), 300);
    EXPECT_DOUBLE_EQ(fixture.yAxis().GetMin(), 0);
    EXPECT_EQ(fixture.yAxis().GetTickCount(), 10);
}

TEST(PlotInteraction, LostCaptureEndsTheDragUnzoomed)
{
    InteractionFixture fixture;
    const zvkPlotLayout& l = fixture.layout();
    const wxPoint start(l.left + 20, l.top + 20);
    fixture.rightDrag(start, start + wxPoint(80, 80));
    ASSERT_TRUE(fixture.plot->IsDragging());
    // What wx sends when another window takes the pointer.
    fixture.plot->ReleaseMouse();
    // The capture is given up before the event is sent, because wx reports the loss when the
    // window no longer holds it. A handler that released it again would fail.
    wxMouseCaptureLostEvent lost(fixture.plot->GetId());
    lost.SetEventObject(fixture.plot);
    fixture.plot->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(fixture.plot->IsDragging());
    EXPECT_FALSE(fixture.plot->GetCursor().IsOk());
    // The button comes up after the drag has already ended, and that late release must not zoom.
    fixture.mouse(wxEVT_RIGHT_UP, start + wxPoint(80, 80));
    EXPECT_EQ(fixture.xAxis().GetTitle(), "Radius");
    EXPECT_DOUBLE_EQ(fixture.xAxis().GetMax(), 300);

    // A right click without a drag is no zoom either.
    fixture.mouse(wxEVT_RIGHT_DOWN, start);
    fixture.mouse(wxEVT_RIGHT_UP, start);
    EXPECT_DOUBLE_EQ(fixture.xAxis().GetMax(), 300);
    EXPECT_FALSE(fixture.plot->HasCapture());
}

TEST(PlotInteraction, RealRightDragThroughTheServer)
{
    InteractionFixture fixture;
    const zvkPlotLayout& l = fixture.layout();
    // The simulator works in screen coordinates, the layout in those of the plot.
    const wxPoint from = fixture.plot->ClientToScreen(wxPoint(l.left + 30, l.top + 30));
    const wxPoint to = from + wxPoint(120, 90);
    wxUIActionSimulator simulator;
    simulator.MouseMove(from);
    // Real events arrive some time after they are sent, so each step waits for a visible effect
    // before the next. Here the first read-out shows that the motion has reached the plot.
    ASSERT_TRUE(WaitFor([&] { return !fixture.readouts.empty(); }));
    simulator.MouseDown(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitFor([&] { return fixture.plot->IsDragging(); }));
    simulator.MouseMove(to);
    // Waits until the box is wider than 100 pixels, so the button is not released before the
    // motion has been handled.
    ASSERT_TRUE(WaitFor([&] { return fixture.plot->GetZoomBox().w > 100; }));
    simulator.MouseUp(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitFor([&] { return !fixture.plot->IsDragging(); }));
    // The plot still knows the box after the drag. A move by 120 and 90 gives 121 by 91 with both
    // end pixels counted.
    EXPECT_EQ(fixture.plot->GetZoomBox(), (zvkZoomBox{l.left + 30, l.top + 30, 121, 91}));
    EXPECT_EQ(fixture.xAxis().GetTickCount(), 2);
    EXPECT_FALSE(fixture.plot->HasCapture());
}

TEST(PlotInteraction, ReadOutOfTheValuesUnderThePointer)
{
    InteractionFixture fixture;
    fixture.addCurve({{150, 100}});
    const zvkPlotLayout& l = fixture.layout();
    // Five positions follow, one read-out each: the origin, the opposite corner, a place close to
    // the point, one pixel left of the plot area, and leaving the window.
    fixture.mouse(wxEVT_MOTION, wxPoint(l.left, l.bottom));
    fixture.mouse(wxEVT_MOTION, wxPoint(l.right, l.top));
    fixture.mouse(wxEVT_MOTION, fixture.at(150, 100) + wxPoint(2, 1));
    fixture.mouse(wxEVT_MOTION, wxPoint(l.left - 1, l.bottom));
    fixture.mouse(wxEVT_LEAVE_WINDOW, fixture.at(150, 100));
    // The assertion guards the access to r[0] ... r[4].
    ASSERT_EQ(fixture.readouts.size(), 5u);
    const std::vector<Readout>& r = fixture.readouts;
    EXPECT_DOUBLE_EQ(r[0].x, 0);
    EXPECT_DOUBLE_EQ(r[0].y, 0);
    EXPECT_FALSE(r[0].outside);
    EXPECT_EQ(r[0].curve, -1);
    // The expected value is calculated from the layout instead of being taken as 300, because
    // right minus left need not equal the width.
    EXPECT_DOUBLE_EQ(r[1].x, 300.0 * (l.right - l.left) / l.width);
    EXPECT_DOUBLE_EQ(r[1].y, 200.0 * (l.bottom - l.top) / l.height);
    // The pointer was 2 pixels right and 1 below the point, so a point is found from nearby as
    // well.
    EXPECT_EQ(r[2].curve, 0);
    EXPECT_EQ(r[2].point, 0);
    EXPECT_TRUE(r[3].outside);
    // Leaving counts as outside although the position sent with the event lies inside the plot
    // area.
    EXPECT_TRUE(r[4].outside);
    EXPECT_TRUE(fixture.notices.empty());

    // An index axis has no read-out.
    auto bins = valueAxis("Sector", 0, 8);
    // The kind is set while the test still holds the axis; after the move below, bins is empty.
    bins->kind = zvkIndexAxis;
    fixture.plot->SetXAxis(std::move(bins));
    fixture.mouse(wxEVT_MOTION, wxPoint(l.left + 5, l.bottom - 5));
    fixture.mouse(wxEVT_LEAVE_WINDOW, wxPoint(l.left + 5, l.bottom - 5));
    // Neither the motion nor the leaving has added to the five read-outs.
    EXPECT_EQ(fixture.readouts.size(), 5u);
}

TEST(PlotInteraction, ClicksSelectPointsAndCurves)
{
    InteractionFixture fixture;
    zvkPointsArray* first = fixture.addCurve({{50, 50}, {100, 100}, {150, 50}});
    zvkPointsArray* second = fixture.addCurve({{250, 150}});
    // The selection is set directly on the curves and sends no notices, so the list starts empty.
    first->SelectPoint(0);
    first->SelectPoint(1);
    first->selected = true;
    second->SelectPoint(0);
    second->selected = true;

    // Ctrl on a selected point: only that point goes; the curve keeps the other.
    fixture.mouse(wxEVT_LEFT_UP, fixture.at(100, 100), true);
    // The notice for the point comes before the one for its curve. The curve is reported as
    // selected because point 0 still is, and the curve notice carries 0 as its point.
    EXPECT_EQ(fixture.notices,
              (std::vector<Notice>{{zvkEVT_PLOT_POINT_UNSELECTED, 0, 1}, {zvkEVT_PLOT_CURVE_SELECTED, 0, 0}}));
    EXPECT_EQ(first->GetSelectedPoints(), std::vector<int>{0});
    EXPECT_TRUE(second->selected);

    // A plain click on empty space clears every selection and says so once
    // per selected curve.
    fixture.notices.clear();
    // The place is far from every point of both curves, so nothing is hit.
    fixture.mouse(wxEVT_LEFT_UP, fixture.at(200, 20));
    EXPECT_EQ(fixture.notices,
              (std::vector<Notice>{{zvkEVT_PLOT_CURVE_UNSELECTED, 0, 0}, {zvkEVT_PLOT_CURVE_UNSELECTED, 1, 0}}));
    EXPECT_FALSE(first->selected);
    EXPECT_TRUE(first->GetSelectedPoints().empty());
    EXPECT_TRUE(second->GetSelectedPoints().empty());

    // A plain click on a point selects it alone.
    fixture.notices.clear();
    // Three pixels right and two up still hit the point. Nothing was selected before, so no notice
    // about an unselected curve comes first.
    fixture.mouse(wxEVT_LEFT_UP, fixture.at(250, 150) + wxPoint(3, -2));
    EXPECT_EQ(fixture.notices,
              (std::vector<Notice>{{zvkEVT_PLOT_POINT_SELECTED, 1, 0}, {zvkEVT_PLOT_CURVE_SELECTED, 1, 0}}));
    EXPECT_TRUE(second->selected);
    SaveShot(fixture.frame.get(), "plot_point_selected");

    // A double-click on a curve asks for its restyling.
    fixture.notices.clear();
    fixture.mouse(wxEVT_LEFT_DCLICK, fixture.at(150, 50));
    EXPECT_EQ(fixture.notices, (std::vector<Notice>{{zvkEVT_PLOT_CURVE_STYLE_CHANGED, 0, 0}}));
}

TEST(PlotInteraction, ClickOnAFittedLineSelectsTheWholeCurve)
{
    InteractionFixture fixture;
    zvkPointsArray* curve = fixture.addCurve({{20, 20}, {280, 180}});
    curve->fitKind = 3;
    // These coefficients put the line through (150, 100), far from both data points, so the hit
    // there can come only from the line.
    curve->fitCoefficients = {0, 200.0 / 300};
    curve->fitLine = true;
    // Four pixels below the line still count as a hit, while the twelve used further down do not.
    fixture.mouse(wxEVT_LEFT_UP, fixture.at(150, 100) + wxPoint(0, 4));
    // All points are selected, but the curve alone is reported, with no notice for each point.
    EXPECT_TRUE(curve->IsAllSelected());
    EXPECT_TRUE(curve->selected);
    EXPECT_EQ(fixture.notices, (std::vector<Notice>{{zvkEVT_PLOT_CURVE_SELECTED, 0, 0}}));
    // Off the line nothing is hit.
    fixture.notices.clear();
    fixture.mouse(wxEVT_LEFT_UP, fixture.at(150, 100) + wxPoint(0, 12));
    EXPECT_EQ(fixture.notices, (std::vector<Notice>{{zvkEVT_PLOT_CURVE_UNSELECTED, 0, 0}}));
}

TEST(PlotInteraction, AxisDialogSetsTheRangeBesideThePointer)
{
    InteractionFixture fixture;
    const zvkPlotLayout& l = fixture.layout();
    // Types min and max into the dialog shown next and presses OK.
    const auto answer = [](double min, double max) {
        // Has to be called before the double-click, because that call stays in the dialog's modal
        // loop until OK is pressed. The numbers are captured by value, since the queued call runs
        // after this one has returned.
        wxTheApp->CallAfter([min, max] {
            zvkPlotScaleDialog* dialog = shownWindow<zvkPlotScaleDialog>();
            ASSERT_TRUE(dialog);
            dialog->GetMinField()->SetValue(min);
            dialog->GetMaxField()->SetValue(max);
            click(dialog, wxID_OK);
        });
    };

    // Two equal limits would leave an axis without length. On the y axis 5 and 5 become 4 and 6,
    // one unit to either side.
    answer(5, 5);
    // Ten pixels left of the plot area belongs to the y axis; the places below it used later
    // belong to the x axis.
    fixture.mouse(wxEVT_LEFT_DCLICK, wxPoint(l.left - 10, l.top + 20));
    EXPECT_DOUBLE_EQ(fixture.yAxis().GetMin(), 4);
    EXPECT_DOUBLE_EQ(fixture.yAxis().GetMax(), 6);
    EXPECT_EQ(fixture.yAxis().GetMajorTicks(), 1);
    EXPECT_EQ(fixture.yAxis().GetTitle(), "Level");

    answer(5, 5);
    fixture.mouse(wxEVT_LEFT_DCLICK, wxPoint(l.left + 20, l.bottom + 10));
    // Beside the plot area a right double-click opens the dialog too, whereas inside it resets the
    // axes. After 5 and 5 and then 9 and 2, a minimum above the maximum, the x axis is expected to
    // have its range of 0 to 300.
    answer(9, 2);
    fixture.mouse(wxEVT_RIGHT_DCLICK, wxPoint(l.left + 20, l.bottom + 10));
    EXPECT_DOUBLE_EQ(fixture.xAxis().GetMin(), 0);
    EXPECT_DOUBLE_EQ(fixture.xAxis().GetMax(), 300);

    answer(0, 8);
    fixture.mouse(wxEVT_LEFT_DCLICK, wxPoint(l.left + 20, l.bottom + 10));
    EXPECT_DOUBLE_EQ(fixture.xAxis().GetMax(), 8);
    EXPECT_EQ(fixture.xAxis().GetMajorTicks(), 8);
    // The owner's axis stays for the reset.
    fixture.mouse(wxEVT_RIGHT_DCLICK, wxPoint(l.left + 20, l.top + 20));
    EXPECT_DOUBLE_EQ(fixture.xAxis().GetMax(), 300);
    // One reset inside the plot area brings back both axes: y had stood at 4 to 6 since the first
    // answer.
    EXPECT_DOUBLE_EQ(fixture.yAxis().GetMax(), 200);
}

TEST(PlotInteraction, ScaleDialogLooksAndEscapes)
{
    InteractionFixture fixture;
    zvkPlotScaleDialog dialog(fixture.frame.get());
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Axis parameters");
    EXPECT_EQ(dialog.GetSize().x, 300);
    dialog.GetMinField()->SetPrecision(1);
    dialog.GetMinField()->SetValue(-2.5);
    dialog.GetMaxField()->SetPrecision(1);
    dialog.GetMaxField()->SetValue(12.0);
    // Set by the queued call, so the test can tell that the checks inside the dialog have really
    // run. The call may use local variables by reference because ShowModal returns before they go.
    bool looked = false;
    dialog.CallAfter([&] {
        EXPECT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
        EXPECT_EQ(dialog.GetDefaultItem(), dialog.GetOkButton());
        // The focus may arrive after the dialog has appeared, so it is waited for and not checked
        // once.
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == dialog.GetMinField(); }));
        SaveShot(&dialog, "plot_scale_dialog");
        looked = true;
        // Escape ends the modal loop, and ShowModal must then report it as a cancel.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(escape);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(looked);
}

TEST(PlotInteraction, EditCurveStyleCopiesTheDialogsChoices)
{
    InteractionFixture fixture;
    zvkPointsArray* curve = fixture.addCurve({{50, 50}, {100, 80}});
    curve->markerKind = 2;

    // Queued first, since EditCurveStyle blocks until its dialog is closed. The empty name passed
    // below makes the title use the curve's own name, "curve".
    wxTheApp->CallAfter([] {
        auto* dialog = shownWindow<zvkPlotDialog>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->GetTitle().utf8_string(), "Line style for the curve: curve");
        EXPECT_EQ(dialog->markerKind, 2);
        // The pen is changed before the cancel, to show that choices made in the dialog do not
        // reach the curve until OK.
        dialog->SetPen(wxPen(*wxRED, 2, wxPENSTYLE_DOT));
        click(dialog, wxID_CANCEL);
    });
    EXPECT_FALSE(fixture.plot->EditCurveStyle(curve, ""));
    EXPECT_EQ(curve->GetPen().GetColour(), *wxBLUE);
    EXPECT_EQ(curve->markerKind, 2);

    wxTheApp->CallAfter([] {
        auto* dialog = shownWindow<zvkPlotDialog>();
        ASSERT_TRUE(dialog);
        // The name given to the call takes the place of the curve's own in the title.
        EXPECT_EQ(dialog->GetTitle().utf8_string(), "Line style for the curve: Mean");
        dialog->SetPen(wxPen(*wxRED, 2, wxPENSTYLE_DOT));
        dialog->SetMarkerKind(5);
        dialog->SetPointsVisible(false);
        click(dialog, wxID_OK);
    });
    EXPECT_TRUE(fixture.plot->EditCurveStyle(curve, "Mean"));
    EXPECT_EQ(curve->GetPen().GetColour(), *wxRED);
    EXPECT_EQ(curve->GetPen().GetWidth(), 2);
    // The error pen was black when the curve was made, so the new colour has been passed on to it
    // as well.
    EXPECT_EQ(curve->GetErrorPen().GetColour(), *wxRED);
    EXPECT_EQ(curve->markerKind, 5);
    EXPECT_FALSE(curve->markersShown);
    // Without a curve the call returns false and must open no dialog: nothing is queued here to
    // close one.
    EXPECT_FALSE(fixture.plot->EditCurveStyle(nullptr, "x"));
}

// The fields keep their spin buttons whole in either language: the dialog
// grows beyond its 300 pixels where they need more.
TEST(PlotInteraction, ScaleDialogShowsItsFieldsWhole)
{
    InteractionFixture fixture;
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        // A new dialog is made in each round, after the language is set, so its size follows the
        // texts of that language.
        zvkPlotScaleDialog dialog(fixture.frame.get());
        // Shown without a modal loop, so the test itself can go on and measure it.
        dialog.Show();
        ASSERT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
        Settle();
        const wxRect client(dialog.GetClientSize());
        // Contains holds only if the whole rectangle lies inside, so a spin button cut off by a
        // single pixel fails.
        for (zvkDoubleTextCtrl* field : {dialog.GetMinField(), dialog.GetMaxField()})
            EXPECT_TRUE(client.Contains(field->GetSpinButton(wxID_ANY)->GetRect())) << language;
        SaveShot(&dialog, std::string("plot_scale_dialog_") + (language == 0 ? "en" : "ru"));
    }
    zvkSetLanguage(0);
}

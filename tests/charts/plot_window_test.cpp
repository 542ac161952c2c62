/*
 * Drives a plot window through its public calls and checks the outcome by logged draws, layout
 * numbers and pixels. Apart from the gradient test, each test builds a PlotFixture, which puts the
 * window into a frame; curves added through it append to one shared log, so the log's length shows
 * how often the window drew and its order shows what lies on top. Entries pile up until a test
 * clears them, so the log is emptied or its size noted before the step being measured. Pixels come
 * from a screenshot of the frame or from a bitmap canvas.
 */
#include "charts/axis.h"
#include "charts/drawing_tools.h"
#include "charts/plot_legend.h"
#include "charts/plot_window.h"
#include "charts/points_array.h"
#include "tests/charts/canvas.h"
#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The pointer serves only for identity: tests compare it with the curves they added.
struct DrawCall {
    const zvkPlot* curve;
    int countOfKind;
    int indexInKind;
};

// Records each Draw the window asks of it; it has as many points as told
// and the bounds given.
class RecordingCurve : public zvkCurve {
public:
    // The log is held by reference, so it must still exist whenever the curve draws.
    RecordingCurve(std::vector<DrawCall>& log, const std::string& curveName, int curveKind = 0)
        : zvkCurve(curveName, wxPen(*wxBLACK, 1), curveKind), m_log(log)
    {
    }

    int GetCount() const override { return points; }
    void Draw(wxDC*, const zvkAxis*, const zvkAxis*, int, int, int, int, int, int, int countOfKind, int indexInKind,
              bool) const override
    {
        // Runs before the entry is logged, so a test can sample its own state at the moment
        // drawing reaches this curve.
        if (onDraw)
            onDraw();
        m_log.push_back({this, countOfKind, indexInKind});
    }

    // At 0 the curve counts as empty and leaves the window's bounds alone, yet it is still asked
    // to draw.
    int points = 0;
    std::function<void()> onDraw;

private:
    std::vector<DrawCall>& m_log;
};

// A shown frame whose client area is the plot window.
struct PlotFixture {
    // A frame once shown is not hidden again here: a late map event from the
    // X server would mark it shown again.
    explicit PlotFixture(wxSize size = wxSize(400, 300), const std::string& title = "", bool show = true)
        : frame(new wxFrame(nullptr, wxID_ANY, "Plot", wxPoint(0, 0), size))
    {
        // The size given to the frame's constructor includes its decorations; this makes the
        // client area itself that size, so the plot fills it.
        frame->SetClientSize(size);
        plot = new zvkPlotWindow(frame.get(), wxID_ANY, title, wxPoint(0, 0), size);
        // An unshown frame must return here, because the wait below could never succeed for it.
        if (!show)
            return;
        frame->Show();
        // Showing and sizing finish through events, so tests that read layout or pixels need this
        // wait. It is an EXPECT because the fatal ASSERT macros return a value and cannot be used
        // in a constructor.
        EXPECT_TRUE(WaitFor([&] { return plot->IsShownOnScreen() && plot->GetClientSize() == size; }));
    }

    // Redraw is off by default, so setting up curves does not ask for a draw. The returned pointer
    // is for changing fields and comparing; no test deletes a curve it has added.
    RecordingCurve* addCurve(const std::string& name = "curve", int kind = 0, bool redraw = false)
    {
        auto* curve = new RecordingCurve(draws, name, kind);
        plot->AddCurve(curve, redraw);
        return curve;
    }

    // Reduces the log to curve identities in drawing order, so that one vector comparison checks
    // both which curves were drawn and which came last.
    std::vector<const zvkPlot*> drawnCurves() const
    {
        std::vector<const zvkPlot*> curves;
        for (const DrawCall& call : draws)
            curves.push_back(call.curve);
        return curves;
    }

    ScopedWindow<wxFrame> frame;
    // A child of the frame, destroyed along with it, so it is never deleted here.
    zvkPlotWindow* plot = nullptr;
    std::vector<DrawCall> draws;
};

// Labels and grid are switched on so that the axis takes up room and leaves ink. The tick count
// includes both ends: 6 ticks over 0 to 10 put the value 10 at index 5.
std::unique_ptr<zvkNumericAxis> labelledAxis(const std::string& title, double min, double max, int ticks, bool plus)
{
    auto axis = std::make_unique<zvkNumericAxis>(title, min, max, ticks, 1, 1, plus);
    axis->ShowLabels(true);
    axis->ShowGrid(true);
    return axis;
}

// Only exact matches count, so a blended edge pixel is not enough. GetBottom and GetRight are
// inclusive, hence the <=: a 30 by 20 area at the origin covers x 0 to 29 and y 0 to 19. An empty
// area gives false.
bool hasColourIn(const wxImage& image, const wxRect& area, const wxColour& colour)
{
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            if (pixelAt(image, x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(PlotWindow, OnlyTheLastEndUpdateDraws)
{
    PlotFixture fixture;
    fixture.plot->BeginUpdate();
    fixture.plot->BeginUpdate();
    // Asks for a redraw, so the empty log shows that the open updates hold it back.
    fixture.addCurve("a", 0, true);
    EXPECT_TRUE(fixture.draws.empty());
    fixture.plot->EndUpdate();
    EXPECT_TRUE(fixture.draws.empty());
    fixture.plot->EndUpdate();
    EXPECT_EQ(fixture.draws.size(), 1u);
    // One EndUpdate more than there were BeginUpdate calls: it must neither draw nor upset the
    // count.
    fixture.plot->EndUpdate();
    EXPECT_EQ(fixture.draws.size(), 1u);
    // The count did not go below 0: the next change draws at once.
    fixture.plot->Refresh();
    EXPECT_EQ(fixture.draws.size(), 2u);
}

TEST(PlotWindow, CurvesAndBounds)
{
    PlotFixture fixture;
    zvkPlotWindow& plot = *fixture.plot;
    RecordingCurve* empty = fixture.addCurve("empty");
    EXPECT_EQ(plot.GetXMin(), 0);
    EXPECT_EQ(plot.GetXMax(), 1);

    auto* points = new zvkPointsArray("points", wxPen(*wxBLUE, 1), wxPen(*wxBLACK, 1));
    // AddPoint takes the value first and the position second, so this point lies at x 2, y 3. The
    // two points span x 2 to 5 and y 0.5 to 3.
    points->AddPoint(3, 2, 0, 0);
    points->AddPoint(0.5, 5, 0, 0);
    plot.AddCurve(points, false);
    // Widened from 0 ... 1, which the first curve left in place.
    EXPECT_EQ(plot.GetXMin(), 0);
    // Joining 0 to 1 with the points' spans gives x 0 to 5 and y 0 to 3; the lower ends stay at 0
    // although no point lies there.
    EXPECT_EQ(plot.GetXMax(), 5);
    EXPECT_EQ(plot.GetYMin(), 0);
    EXPECT_EQ(plot.GetYMax(), 3);

    // Already listed: nothing changes, not even a redraw.
    const auto drawsBefore = fixture.draws.size();
    // The redraw flag is true, so an unchanged log means the duplicate was turned away before any
    // drawing.
    plot.AddCurve(empty, true);
    EXPECT_EQ(plot.GetCurveCount(), 2u);
    EXPECT_EQ(fixture.draws.size(), drawsBefore);
    plot.AddCurve(nullptr, true);
    EXPECT_EQ(plot.GetCurveCount(), 2u);

    EXPECT_EQ(plot.GetCurve(0), empty);
    EXPECT_EQ(plot.GetCurve(1), points);
    // One past the last index and a negative index both give null instead of reading outside the
    // list.
    EXPECT_EQ(plot.GetCurve(2), nullptr);
    EXPECT_EQ(plot.GetCurve(-1), nullptr);

    plot.RemoveAllCurves(true);
    EXPECT_EQ(plot.GetCurveCount(), 0u);
    // With no curves left the bounds fall back to 0 to 1; the 5 of the removed points is
    // forgotten.
    EXPECT_EQ(plot.GetXMax(), 1);
    EXPECT_EQ(plot.GetYMin(), 0);
}

// Unlike an empty first curve, one with points replaces the default 0 to 1 bounds instead of
// widening them. The points lie wholly outside that range in both directions, so any remnant of it
// would show up as an x minimum of 0 or a y maximum of 1.
TEST(PlotWindow, FirstCurveWithPointsTakesItsBounds)
{
    PlotFixture fixture;
    auto* points = new zvkPointsArray("points", wxPen(*wxBLUE, 1), wxPen(*wxBLACK, 1));
    points->AddPoint(-3, 2, 0, 0);
    points->AddPoint(-4, 5, 0, 0);
    fixture.plot->AddCurve(points, false);
    EXPECT_EQ(fixture.plot->GetXMin(), 2);
    EXPECT_EQ(fixture.plot->GetXMax(), 5);
    EXPECT_EQ(fixture.plot->GetYMin(), -4);
    EXPECT_EQ(fixture.plot->GetYMax(), -3);
}

TEST(PlotWindow, AxisMarksWithinTheTickCount)
{
    PlotFixture fixture;
    zvkPlotWindow& plot = *fixture.plot;
    // The marks tried below only make sense for this default count, so the test stops if it
    // differs.
    ASSERT_EQ(plot.GetXAxis()->GetTickCount(), 10);
    plot.SetXAxisMark(10);
    EXPECT_EQ(plot.GetXAxisMark(), 10);
    // Marks outside the range are ignored, not clamped. The tick count itself is still valid, so
    // 10 is accepted, while 11 and -1 leave the earlier mark standing.
    plot.SetXAxisMark(11);
    plot.SetXAxisMark(-1);
    EXPECT_EQ(plot.GetXAxisMark(), 10);

    // A new axis brings its own limit: with 4 ticks, mark 4 is taken and 5 is refused.
    plot.SetYAxis(std::make_unique<zvkNumericAxis>("Y", 0, 1, 4, 0, 1, true));
    plot.SetYAxisMark(4);
    EXPECT_EQ(plot.GetYAxisMark(), 4);
    plot.SetYAxisMark(5);
    EXPECT_EQ(plot.GetYAxisMark(), 4);
}

TEST(PlotWindow, AxesAreTakenWithAnUnzoomedCopy)
{
    PlotFixture fixture;
    zvkPlotWindow& plot = *fixture.plot;
    const zvkAxis* before = plot.GetXAxis();
    // Null is ignored, so the window is never left without an x axis.
    plot.SetXAxis(nullptr);
    EXPECT_EQ(plot.GetXAxis(), before);

    plot.SetXAxis(labelledAxis("Time", 0, 10, 6, false));
    // The unzoomed axis must be a separate object with the same title and labels; were both one
    // object, changing the current axis would change the unzoomed one too.
    ASSERT_NE(plot.GetUnzoomedXAxis(), plot.GetXAxis());
    EXPECT_EQ(plot.GetUnzoomedXAxis()->GetTitle(), "Time");
    EXPECT_EQ(plot.GetUnzoomedXAxis()->GetLabel(5), "10.0");
    // Measured at once: the labels and the title now take room below the plot.
    EXPECT_GT(plot.GetMeasures().xAxis.labels.y, 0);
    EXPECT_GT(plot.GetMeasures().xAxis.title.y, 0);
    EXPECT_LT(plot.GetLayout().height, 288);
}

TEST(PlotWindow, CurvesOfAKindSideBySideAndSelectedOnTop)
{
    PlotFixture fixture;
    zvkPlotWindow& plot = *fixture.plot;
    RecordingCurve* first = fixture.addCurve("first", 0);
    RecordingCurve* second = fixture.addCurve("second", 0);
    RecordingCurve* bar = fixture.addCurve("bar", 1);
    RecordingCurve* secondBar = fixture.addCurve("second bar", 1);
    // An invisible curve drops out of the count for its kind, so the remaining bar is told it is 1
    // of 1 at index 0, not 1 of 2.
    secondBar->visible = false;

    fixture.draws.clear();
    plot.Refresh();
    ASSERT_EQ(fixture.draws.size(), 3u);
    EXPECT_EQ(std::make_pair(fixture.draws[0].countOfKind, fixture.draws[0].indexInKind), std::make_pair(2, 0));
    EXPECT_EQ(std::make_pair(fixture.draws[1].countOfKind, fixture.draws[1].indexInKind), std::make_pair(2, 1));
    EXPECT_EQ(std::make_pair(fixture.draws[2].countOfKind, fixture.draws[2].indexInKind), std::make_pair(1, 0));

    secondBar->visible = true;
    // With overlap on, both visible curves of kind 1 are told they are alone, (1, 0) each, whereas
    // the kind 0 pair gets (2, 0) and (2, 1).
    plot.overlapKind1 = true;
    fixture.draws.clear();
    plot.Refresh();
    ASSERT_EQ(fixture.draws.size(), 4u);
    EXPECT_EQ(std::make_pair(fixture.draws[2].countOfKind, fixture.draws[2].indexInKind), std::make_pair(1, 0));
    EXPECT_EQ(std::make_pair(fixture.draws[3].countOfKind, fixture.draws[3].indexInKind), std::make_pair(1, 0));

    // The selected curve moves from first to last in drawing order, so nothing covers it; the
    // others keep their order.
    first->selected = true;
    fixture.draws.clear();
    plot.Refresh();
    EXPECT_EQ(fixture.drawnCurves(), (std::vector<const zvkPlot*>{second, bar, secondBar, first}));
    EXPECT_EQ(plot.CountVisibleCurves(), 4);
}

// Events queued before a Refresh are handled ahead of the first curve only when there are more
// than 200 curves and the window is really on screen. The cases step over the limit by one curve,
// then hide the plot and its parent in turn.
TEST(PlotWindow, PendingEventsRunBeforeDrawingManyCurves)
{
    struct Case {
        const char* name;
        int curves;
        bool frameShown;
        bool plotShown;
        bool expected;
    };
    const Case cases[] = {
        {"201 curves", 201, true, true, true},
        {"200 curves", 200, true, true, false},
        {"hidden window", 201, true, false, false},
        {"hidden parent", 201, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotFixture fixture(wxSize(400, 300), "", c.frameShown);
        // Unnamed in the plot: 201 names would leave no room for it.
        for (int i = 0; i < c.curves; ++i)
            fixture.addCurve("curve " + std::to_string(i))->inLegend = false;
        fixture.plot->Show(c.plotShown);
        ASSERT_EQ(fixture.plot->IsShownOnScreen(), c.frameShown && c.plotShown);

        bool handled = false;
        bool handledBeforeDrawing = false;
        wxImage notice;
        auto* first = static_cast<RecordingCurve*>(fixture.plot->GetCurve(0));
        // Copies the flag as the first curve draws, which separates events handled before drawing
        // from those handled during or after it.
        first->onDraw = [&] { handledBeforeDrawing = handled; };
        // CallAfter only queues the call; it runs when pending events are processed. The
        // screenshot is taken inside it because the notice is looked for at that moment, before
        // the curves are drawn.
        fixture.plot->CallAfter([&] {
            handled = true;
            if (c.expected)
                notice = SaveShot(fixture.frame.get(), "plot_window_busy_notice");
        });
        fixture.draws.clear();
        fixture.plot->Refresh();
        EXPECT_EQ(handled, c.expected);
        EXPECT_EQ(handledBeforeDrawing, c.expected);
        // Handling events in the middle must not repeat or drop a draw: each curve is logged
        // exactly once.
        EXPECT_EQ(fixture.draws.size(), static_cast<std::size_t>(c.curves));
        if (c.expected) {
            // The notice's box: the plot's colour inside a black frame.
            const zvkPlotLayout& layout = fixture.plot->GetLayout();
            ASSERT_TRUE(notice.IsOk());
            EXPECT_EQ(pixelAt(notice, layout.left + 20, layout.centreY - 10), *wxBLACK);
            EXPECT_TRUE(
                hasColourIn(notice, wxRect(layout.left + 40, layout.centreY - 10, layout.width - 80, 20), *wxBLACK));
        }
        // Where Refresh left the call queued, it still refers to this round's local variables, so
        // it has to run before they go out of scope.
        EXPECT_TRUE(WaitFor([&] { return handled; }));
    }
}

TEST(PlotWindow, NamesOfEveryListedCurveAndTheLegendHost)
{
    PlotFixture fixture;
    zvkPlotWindow& plot = *fixture.plot;
    // Created as a child of the frame, which destroys it; the test never deletes it.
    auto* host = new zvkPlotLegendHost(fixture.frame.get());
    plot.legendHost = host;

    RecordingCurve* shown = fixture.addCurve("shown");
    RecordingCurve* hidden = fixture.addCurve("hidden");
    // Visibility and legend membership are separate: this curve is not drawn but keeps its name,
    // while the unlisted one below is drawn without a name.
    hidden->visible = false;
    RecordingCurve* unlisted = fixture.addCurve("unlisted");
    unlisted->inLegend = false;
    plot.Refresh();

    // An invisible curve keeps its name; a curve out of the legend has none.
    EXPECT_EQ(plot.GetLayout().names.itemWidths.size(), 2u);
    EXPECT_EQ(host->GetLegendCount(), 2u);
    ASSERT_NE(host->FindLegend(shown), nullptr);
    EXPECT_NE(host->FindLegend(hidden), nullptr);
    EXPECT_EQ(host->FindLegend(unlisted), nullptr);
    const wxSize best = host->FindLegend(shown)->GetBestSize();
    EXPECT_GT(best.x, 5 + 50);
    EXPECT_GT(best.y, 0);
    // Each legend entry is a child window, so equal counts show that none was left over or made
    // twice.
    EXPECT_EQ(host->GetChildren().size(), 2u);

    // Listed after the last layout: drawn from the next one on.
    unlisted->inLegend = true;
    // Three curves are listed here, but the layout last held two name widths, so looking up a
    // width for each listed curve would run past the end.
    drawOnCanvas(400, 300, [&](wxDC& dc) { plot.DrawCurves(dc, true); });
    plot.Refresh();
    EXPECT_EQ(plot.GetLayout().names.itemWidths.size(), 3u);

    plot.ShowLegend(false);
    EXPECT_TRUE(plot.GetLayout().names.itemWidths.empty());
    EXPECT_EQ(plot.GetLayout().names.height, 0);

    plot.RemoveAllCurves(false);
    // Removing the curves also drops their entries and child windows, even with no redraw asked
    // for, so no entry is left pointing at a removed curve.
    EXPECT_EQ(host->GetLegendCount(), 0u);
    EXPECT_TRUE(host->GetChildren().empty());
}

TEST(PlotWindow, HiddenTitleTakesNoRoom)
{
    PlotFixture untitled;
    const int top = untitled.plot->GetLayout().top;

    PlotFixture titled(wxSize(400, 300), "Isolines");
    EXPECT_GT(titled.plot->GetLayout().top, top);
    titled.plot->titleShown = false;
    // Setting the field recalculates nothing by itself. The title is measured first and the layout
    // second, because the layout reserves room from the measured size.
    titled.plot->UpdateTitleSize();
    titled.plot->UpdateLayout();
    EXPECT_EQ(titled.plot->GetMeasures().title, wxSize(0, 0));
    EXPECT_EQ(titled.plot->GetLayout().top, top);
}

TEST(PlotWindow, TooSmallAWindowDrawsBackgroundAndTitleOnly)
{
    PlotFixture fixture(wxSize(30, 20), "Isolines");
    fixture.plot->SetXAxis(labelledAxis("Time", 0, 10, 6, false));
    fixture.plot->SetYAxis(labelledAxis("Value", -1, 1, 5, true));
    fixture.addCurve();
    fixture.plot->Refresh();
    // The title and axes need more than the 20 pixels available, so the plot's height is not
    // positive and no curve is asked to draw.
    EXPECT_LE(fixture.plot->GetLayout().height, 0);
    EXPECT_TRUE(fixture.draws.empty());
    const wxImage shot = SaveShot(fixture.frame.get(), "plot_window_too_small");
    ASSERT_TRUE(shot.IsOk());
    // Only the title's ink on the white background.
    EXPECT_TRUE(hasColourIn(shot, wxRect(0, 0, 30, 20), *wxBLACK));
    EXPECT_TRUE(isBlank(shot, 0, 19));

    // No room at all: the back buffer keeps one pixel.
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Plot"));
    auto* plot = new zvkPlotWindow(frame.get(), wxID_ANY, "title", wxPoint(0, 0), wxSize(0, 0));
    plot->SetClientSize(0, 0);
    // Logs into the fixture's log, which is still empty from the first half, so one check covers
    // this window too. The second frame is declared after the fixture and so is destroyed before
    // that log.
    plot->AddCurve(new RecordingCurve(fixture.draws, "curve"), true);
    EXPECT_TRUE(fixture.draws.empty());
}

TEST(PlotWindow, ColourModeOffDrawsBlackOnWhite)
{
    PlotFixture fixture;
    fixture.plot->SetBackgroundColour(wxColour(255, 255, 230));
    fixture.plot->gradientTop = wxColour(40, 40, 120);
    fixture.plot->gradientBottom = *wxWHITE;
    // The canvas below has the window's size, 400 by 300, so these coordinates hold for the image
    // as well.
    const zvkPlotLayout layout = fixture.plot->GetLayout();
    const wxImage image = drawOnCanvas(400, 300, [&](wxDC& dc) { fixture.plot->DrawCurves(dc, false); });
    EXPECT_TRUE(isBlank(image, 1, 1));
    // This point lies inside the plot, the earlier one in the window's corner: neither the
    // background colour nor the gradient may show with colour off.
    EXPECT_TRUE(isBlank(image, layout.centreX, layout.top + 3));
    EXPECT_EQ(pixelAt(image, layout.left, layout.centreY), *wxBLACK);
    EXPECT_EQ(pixelAt(image, layout.right, layout.centreY), *wxBLACK);
}

TEST(PlotWindow, VerticalGradientRowByRow)
{
    const wxColour top(0, 100, 255);
    const wxColour bottom(200, 0, 55);
    // Fills columns 1 to 10 and rows 2 to 9 of a 12 by 12 canvas, leaving a margin on every side
    // to reveal any overrun.
    const wxImage image = drawOnCanvas(12, 12,
                                       [&](wxDC& dc) { zvkFillVerticalGradient(dc, 1, 2, 10, 8, top, bottom); });
    // The end colour is never reached: the last row, i = 7, is (175, 13, 80), not (200, 0, 55).
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Integer steps truncate toward zero, falling channels included.
        const wxColour row(0 + (200 * i) / 8, 100 + (-100 * i) / 8, 255 + (-200 * i) / 8);
        // For i = 3 the row is (75, 63, 180): green falls by 37.5, truncated to 37. Rounding down
        // would give 62.
        EXPECT_EQ(pixelAt(image, 1, 2 + i), row);
        EXPECT_EQ(pixelAt(image, 10, 2 + i), row);
        EXPECT_TRUE(isBlank(image, 0, 2 + i));
        EXPECT_TRUE(isBlank(image, 11, 2 + i));
    }
    EXPECT_TRUE(isBlank(image, 5, 1));
    EXPECT_TRUE(isBlank(image, 5, 10));
}

TEST(PlotWindow, ScreenshotOfThreeCurvesWithGridLabelsAndNames)
{
    const wxColour colours[] = {wxColour(200, 30, 30), wxColour(0, 120, 0), wxColour(30, 60, 200)};
    PlotFixture fixture(wxSize(520, 380), "Isoline radius");
    zvkPlotWindow& plot = *fixture.plot;
    // Holds back drawing while axes, colours and curves are set, so the window draws once,
    // complete, at EndUpdate.
    plot.BeginUpdate();
    plot.SetPlotBackground(*wxWHITE);
    plot.gradientTop = wxColour(225, 235, 250);
    plot.gradientBottom = *wxWHITE;
    plot.SetXAxis(labelledAxis("Angle, degrees", 0, 360, 9, false));
    plot.SetYAxis(labelledAxis("Radius", 0, 1.2, 7, false));
    const char* names[] = {"Outer contour", "Mean isoline", "Inner contour"};
    for (int c = 0; c < 3; ++c) {
        auto* curve = new zvkPointsArray(names[c], wxPen(colours[c], 1), wxPen(*wxBLACK, 1));
        // 25 points, 15 apart, cover the axis from 0 to 360. The curves swing by 0.12 around 0.75,
        // 0.5 and 0.25, so they neither cross nor leave the 0 to 1.2 axis, and no colour is hidden
        // by another curve.
        for (int i = 0; i <= 24; ++i)
            curve->AddPoint(0.25 * (3 - c) + 0.12 * std::sin(i * 0.5 + c), i * 15.0, 0, 0);
        curve->markersShown = true;
        curve->markerKind = c + 1;
        plot.AddCurve(curve, false);
    }
    plot.EndUpdate();

    const wxImage shot = SaveShot(fixture.frame.get(), "plot_window_three_curves");
    ASSERT_TRUE(shot.IsOk());
    const zvkPlotLayout& layout = plot.GetLayout();
    // Names below the plot, in one row, each with its curve's colour.
    ASSERT_EQ(layout.names.itemWidths.size(), 3u);
    // A total height equal to that of one name means the three names did not wrap.
    EXPECT_EQ(layout.names.height, layout.names.nameHeight);
    const wxRect nameRow(layout.names.position, wxSize(layout.names.width, layout.names.height));
    EXPECT_GT(nameRow.GetTop(), layout.bottom);
    for (const wxColour& colour : colours) {
        EXPECT_TRUE(hasColourIn(shot, nameRow, colour));
        EXPECT_TRUE(hasColourIn(shot, wxRect(layout.left, layout.top, layout.width, layout.height), colour));
    }
    // The gradient behind, the plot's own colour inside.
    EXPECT_EQ(pixelAt(shot, 1, 1), wxColour(225, 235, 250));
    EXPECT_EQ(pixelAt(shot, layout.left + 2, layout.top + 2), *wxWHITE);
}

/*
 * Draws numeric axes and their zone bands on a white canvas of 300 x 200 pixels and checks which
 * pixels come out inked and in what colour. Each test starts from the plot rectangle of
 * plotDrawing and gets an image back from drawAxis or drawOnCanvas. countColour, inkIn and
 * inkBounds then reduce that image to a number or a rectangle. The expected coordinates follow
 * from the plot rectangle: x grows from 50 in shares of 200 pixels, y falls from 140 in shares of
 * 120.
 */
#include "charts/axis.h"
#include "charts/axis_drawing.h"
#include "tests/charts/canvas.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"

#include <gtest/gtest.h>
#include <wx/dc.h>

#include <algorithm>

namespace {

// A plot rectangle of 200 x 120 pixels at (50, 20): right 249, bottom 139.
zvkAxisDrawing plotDrawing()
{
    zvkAxisDrawing drawing;
    drawing.left = 50;
    drawing.top = 20;
    drawing.width = 200;
    drawing.height = 120;
    // Edges are inclusive, so 50 + 200 - 1 = 249. Ticks are spread over the full width instead,
    // which puts the last of them at 50 + 200 = 250, one pixel past the edge.
    drawing.right = 249;
    drawing.bottom = 139;
    drawing.solidPen = wxPen(*wxBLACK, 1);
    drawing.dottedPen = wxPen(*wxBLUE, 1, wxPENSTYLE_DOT);
    return drawing;
}

wxFont tickFont()
{
    wxFont font = zvkGetStandardFont();
    font.SetPointSize(8);
    return font;
}

// The widest and tallest label, as the plot window measures them.
wxSize labelSize(const zvkNumericAxis& axis)
{
    // Width and height are maximised separately and may come from different labels. The font has
    // to be the one drawAxis selects, or the sizes would not match the drawn labels.
    wxSize size(0, 0);
    for (int i = 0; i < axis.GetTickCount(); ++i) {
        const wxSize extent = zvkGetTextExtent(axis.GetLabel(i), tickFont());
        size.x = std::max(size.x, extent.x);
        size.y = std::max(size.y, extent.y);
    }
    return size;
}

enum class Direction { Horizontal, Vertical };

wxImage drawAxis(Direction direction, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing)
{
    return drawOnCanvas(300, 200, [&](wxDC& dc) {
        dc.SetFont(tickFont());
        dc.SetTextForeground(*wxBLACK);
        if (direction == Direction::Horizontal) {
            // Bands go first because they are filled: drawn after the axis they would cover its
            // grid lines and ticks.
            zvkDrawHorizontalAxisZones(dc, axis, drawing);
            zvkDrawHorizontalAxis(dc, axis, drawing);
        } else {
            zvkDrawVerticalAxisZones(dc, axis, drawing);
            zvkDrawVerticalAxis(dc, axis, drawing);
        }
    });
}

// Pixels of the colour along a line of pixels, both ends included.
int countColour(const wxImage& image, wxPoint from, wxPoint to, const wxColour& colour)
{
    int count = 0;
    // Each coordinate of the step is -1, 0 or 1, so {150, 20} to {150, 139} gives (0, 1). The loop
    // ends only on reaching the end point exactly, which requires a horizontal, vertical or 45
    // degree line; equal ends count a single pixel.
    const wxPoint step((to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y));
    for (wxPoint p = from;; p += step) {
        count += pixelAt(image, p.x, p.y) == colour ? 1 : 0;
        if (p == to)
            break;
    }
    return count;
}

int inkIn(const wxImage& image, const wxRect& area)
{
    int inked = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            inked += isBlank(image, x, y) ? 0 : 1;
    }
    return inked;
}

wxRect inkBounds(const wxImage& image, const wxRect& area)
{
    // Stays empty when the area has no ink, which callers can test with IsEmpty. The first inked
    // pixel replaces the empty rectangle and later ones widen it.
    wxRect bounds;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            if (!isBlank(image, x, y))
                bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union(wxRect(x, y, 1, 1));
        }
    }
    return bounds;
}

} // namespace

TEST(AxisDrawing, GridLinesAreSolidAtTheMarkAndDottedElsewhere)
{
    // Five ticks: interior ones at x = 100, 150, 200 and at y = 110, 80, 50.
    zvkNumericAxis axis("", 0, 10, 5, 0, 1, false);
    zvkAxisDrawing drawing = plotDrawing();
    // Marks are tick indices counted from 0: 2 is the vertical line at x = 50 + 2 * 50 = 150, and
    // 3 the horizontal one at y = 140 - 3 * 30 = 50.
    drawing.yAxisMark = 2;
    drawing.xAxisMark = 3;
    const int gridLength = 120;

    axis.ShowGrid(true);
    wxImage image = drawAxis(Direction::Horizontal, axis, drawing);
    EXPECT_EQ(countColour(image, {150, 20}, {150, 139}, *wxBLACK), gridLength);
    for (const int x : {100, 200}) {
        // How many pixels a dotted pen inks depends on the platform, so the count only has to lie
        // between a fifth and four fifths of the line.
        const int dots = countColour(image, {x, 20}, {x, 139}, *wxBLUE);
        EXPECT_GT(dots, gridLength / 5) << x;
        EXPECT_LT(dots, gridLength * 4 / 5) << x;
        EXPECT_EQ(countColour(image, {x, 20}, {x, 139}, *wxBLACK), 0) << x;
    }
    // No line at the ends.
    EXPECT_EQ(inkIn(image, wxRect(50, 21, 1, 110)) + inkIn(image, wxRect(250, 21, 1, 110)), 0);

    image = drawAxis(Direction::Vertical, axis, drawing);
    EXPECT_EQ(countColour(image, {50, 50}, {249, 50}, *wxBLACK), 200);
    for (const int y : {80, 110}) {
        const int dots = countColour(image, {50, y}, {249, y}, *wxBLUE);
        EXPECT_GT(dots, 40) << y;
        EXPECT_LT(dots, 160) << y;
    }

    // Without the grid: short marks across the edge, a solid line at the mark.
    axis.ShowGrid(false);
    image = drawAxis(Direction::Horizontal, axis, drawing);
    EXPECT_EQ(countColour(image, {150, 20}, {150, 139}, *wxBLACK), gridLength);
    // The mark covers y = 135 .. 143, nine pixels, of which one may be missing. The blank
    // stretches checked next keep a little distance from its ends.
    EXPECT_GE(countColour(image, {100, 135}, {100, 143}, *wxBLACK), 8);
    EXPECT_EQ(inkIn(image, wxRect(100, 20, 1, 113)) + inkIn(image, wxRect(100, 145, 1, 50)), 0);

    image = drawAxis(Direction::Vertical, axis, drawing);
    EXPECT_EQ(countColour(image, {50, 50}, {249, 50}, *wxBLACK), 200);
    EXPECT_GE(countColour(image, {46, 80}, {54, 80}, *wxBLACK), 8);
    EXPECT_EQ(inkIn(image, wxRect(56, 80, 190, 1)) + inkIn(image, wxRect(0, 80, 45, 1)), 0);
}

TEST(AxisDrawing, MinorTicksDivideEachStepAlongTheInsideOfTheEdge)
{
    // Three major ticks, three minor ticks between each two.
    const zvkNumericAxis axis("", 0, 10, 3, 3, 1, false);
    const zvkAxisDrawing drawing = plotDrawing();

    wxImage image = drawAxis(Direction::Horizontal, axis, drawing);
    // Major ticks stand at 50, 150 and 250; dividing a step of 100 by four puts the minor ones 25
    // apart.
    for (const int x : {75, 100, 125, 175, 200, 225}) {
        // Unlike a major mark they stop at the edge, y = 139, so the column below it has to be
        // blank from 141 on.
        EXPECT_GE(countColour(image, {x, 135}, {x, 139}, *wxBLACK), 4) << x;
        EXPECT_EQ(inkIn(image, wxRect(x, 20, 1, 114)) + inkIn(image, wxRect(x, 141, 1, 50)), 0) << x;
    }
    EXPECT_EQ(inkIn(image, wxRect(51, 130, 23, 10)), 0);

    // Steps of 60 pixels upwards from y = 140: minor ticks 15 apart.
    image = drawAxis(Direction::Vertical, axis, drawing);
    for (const int y : {125, 110, 95, 65, 50, 35}) {
        EXPECT_GE(countColour(image, {50, y}, {54, y}, *wxBLACK), 4) << y;
        EXPECT_EQ(inkIn(image, wxRect(0, y, 49, 1)) + inkIn(image, wxRect(56, y, 190, 1)), 0) << y;
    }
}

TEST(AxisDrawing, LabelsAreAllLeftOutWhenTheLargestDoesNotFitItsShare)
{
    zvkNumericAxis axis("", 0, 10, 5, 0, 1, false);
    axis.ShowLabels(true);
    zvkAxisDrawing drawing = plotDrawing();
    const wxSize measured = labelSize(axis);
    // The real labels have to be smaller than the limits, so that the sizes set below decide alone
    // whether labels appear.
    ASSERT_LT(measured.x, 39);
    ASSERT_LT(measured.y, 23);
    // Both areas lie beyond the tick marks, which reach y = 143 and x = 46, so ink in them can
    // only come from labels.
    const wxRect belowPlot(0, 144, 300, 56);
    const wxRect leftOfPlot(0, 0, 45, 200);

    // A fifth of the width is 40 pixels, of the height 24.
    const struct {
        Direction direction;
        wxSize size;
        bool drawn;
    } cases[] = {
        {Direction::Horizontal, {39, measured.y}, true},
        {Direction::Horizontal, {40, measured.y}, false},
        {Direction::Vertical, {measured.x, 23}, true},
        {Direction::Vertical, {measured.x, 24}, false},
    };
    for (const auto& c : cases) {
        // Only the declared size changes from case to case, not the label texts: 39 is below the
        // share of 200 / 5 = 40 and draws, 40 is not.
        drawing.xLabelSize = c.size;
        drawing.yLabelSize = c.size;
        const wxImage image = drawAxis(c.direction, axis, drawing);
        const wxRect area = c.direction == Direction::Horizontal ? belowPlot : leftOfPlot;
        EXPECT_EQ(inkIn(image, area) > 0, c.drawn) << c.size.x << " x " << c.size.y;
    }

    // Each label centred under its tick, a gap below the plot (the tick's
    // mark reaches 4 pixels below it).
    drawing.xLabelSize = measured;
    const wxImage image = drawAxis(Direction::Horizontal, axis, drawing);
    const wxRect middle = inkBounds(image, wxRect(120, 144, 60, 56));
    EXPECT_NEAR(middle.GetLeft() + middle.GetRight(), 2 * 150, 3);
    EXPECT_LE(middle.GetTop(), 139 + drawing.gap + 5);
    EXPECT_LE(middle.GetBottom(), 139 + drawing.gap + measured.y);
}

TEST(AxisDrawing, IndexAxesLabelTheMiddleOfEachBin)
{
    // Two minor ticks are asked for, so that their absence below shows the index axis ignoring
    // them.
    zvkNumericAxis bins("", 1, 4, 4, 2, 0, false);
    bins.kind = zvkIndexAxis;
    bins.ShowLabels(true);
    zvkAxisDrawing drawing = plotDrawing();
    drawing.xLabelSize = labelSize(bins);
    drawing.yLabelSize = drawing.xLabelSize;

    // Bins of 50 pixels; ticks between them only, no minor ticks.
    wxImage image = drawAxis(Direction::Horizontal, bins, drawing);
    for (const int x : {100, 150, 200})
        EXPECT_GE(countColour(image, {x, 135}, {x, 143}, *wxBLACK), 8) << x;
    EXPECT_EQ(inkIn(image, wxRect(51, 130, 48, 10)), 0);
    for (const int centre : {75, 125, 175, 225}) {
        const wxRect label = inkBounds(image, wxRect(centre - 20, 144, 40, 30));
        EXPECT_FALSE(label.IsEmpty()) << centre;
        EXPECT_NEAR(label.GetLeft() + label.GetRight(), 2 * centre, 3) << centre;
    }

    // Bins of 30 pixels upwards: the narrow labels read upwards beside them.
    image = drawAxis(Direction::Vertical, bins, drawing);
    for (const int y : {110, 80, 50})
        EXPECT_GE(countColour(image, {46, y}, {54, y}, *wxBLACK), 8) << y;
    // Left of the ticks' marks, which reach 4 pixels out.
    const wxRect labels = inkBounds(image, wxRect(0, 0, 46, 200));
    EXPECT_GE(labels.GetLeft(), 50 - drawing.gap - drawing.yLabelSize.y);
    EXPECT_LT(labels.GetRight(), 50 - drawing.gap);
    // Bin centres run from y = 125 up to 35, 90 pixels apart, so only labels in both outer bins
    // can span more than that.
    EXPECT_GT(labels.GetHeight(), 3 * 30);
}

TEST(AxisDrawing, ZoneBandsStayOnePixelInsideThePlot)
{
    // The two ticks stand at the ends and leave nothing inside the plot but the band, whose zone
    // reaches past both ends of the range.
    zvkNumericAxis axis("", 0, 10, 2, 0, 0, false);
    axis.zones.push_back({-5, 20, zvkZoneStyle("all", *wxGREEN, *wxRED)});
    const zvkAxisDrawing drawing = plotDrawing();

    wxImage image = drawAxis(Direction::Horizontal, axis, drawing);
    EXPECT_EQ(inkBounds(image, wxRect(0, 0, 300, 200)), wxRect(51, 21, 198, 118));
    EXPECT_EQ(pixelAt(image, 150, 80), *wxGREEN);

    image = drawAxis(Direction::Vertical, axis, drawing);
    EXPECT_EQ(inkBounds(image, wxRect(0, 0, 300, 200)), wxRect(51, 21, 198, 118));

    // A band inside, given upside down: 40 .. 80 pixels across, 24 .. 48 up.
    axis.zones = {{4, 2, zvkZoneStyle("band", *wxGREEN, *wxRED)}};
    image = drawAxis(Direction::Horizontal, axis, drawing);
    // Value 2 lies at x = 50 + 40 = 90 and 4 at 130, which is exclusive: 90 .. 129 makes 40
    // columns.
    EXPECT_EQ(inkBounds(image, wxRect(0, 0, 300, 200)), wxRect(90, 21, 40, 118));
    image = drawAxis(Direction::Vertical, axis, drawing);
    EXPECT_EQ(inkBounds(image, wxRect(0, 0, 300, 200)), wxRect(51, 92, 198, 24));

    // In grey for a drawing without colour.
    zvkAxisDrawing grey = drawing;
    grey.colourMode = false;
    image = drawAxis(Direction::Horizontal, axis, grey);
    // Pure green averages to (0 + 255 + 0) / 3 = 85.
    EXPECT_EQ(pixelAt(image, 100, 80), wxColour(85, 85, 85));
}

TEST(AxisDrawing, ZonesOutsideOrOnIndexAxesDrawNothing)
{
    const zvkAxisDrawing drawing = plotDrawing();
    zvkNumericAxis outside("", 0, 10, 2, 0, 0, false);
    outside.zones.push_back({10.5, 20, zvkZoneStyle("after", *wxGREEN, *wxRED)});
    outside.zones.push_back({-20, -1, zvkZoneStyle("before", *wxGREEN, *wxRED)});
    zvkNumericAxis bins("", 0, 10, 2, 0, 0, false);
    bins.kind = zvkIndexAxis;
    bins.zones.push_back({2, 4, zvkZoneStyle("band", *wxGREEN, *wxRED)});
    zvkAxisDrawing flat = drawing;
    flat.bottom = flat.top;

    const struct {
        Direction direction;
        const zvkNumericAxis* axis;
        const zvkAxisDrawing* drawing;
    } cases[] = {
        {Direction::Horizontal, &outside, &drawing}, {Direction::Vertical, &outside, &drawing},
        {Direction::Horizontal, &bins, &drawing},    {Direction::Vertical, &bins, &drawing},
        {Direction::Vertical, &outside, &flat},
    };
    for (const auto& c : cases) {
        // The zone functions are called without the axis itself, whose tick marks would otherwise
        // count as ink.
        const wxImage image = drawOnCanvas(300, 200, [&](wxDC& dc) {
            if (c.direction == Direction::Horizontal)
                zvkDrawHorizontalAxisZones(dc, *c.axis, *c.drawing);
            else
                zvkDrawVerticalAxisZones(dc, *c.axis, *c.drawing);
        });
        EXPECT_TRUE(inkedPixels(image).empty()) << (&c - cases);
    }

    // A band ending just outside still shows its inner part.
    zvkNumericAxis touching("", 0, 10, 2, 0, 0, false);
    touching.zones.push_back({9, 10, zvkZoneStyle("last", *wxGREEN, *wxRED)});
    const wxImage image = drawOnCanvas(300, 200, [&](wxDC& dc) { zvkDrawHorizontalAxisZones(dc, touching, drawing); });
    // Value 9 lies at 50 + 180 = 230; the band stops one pixel inside the plot at 248, leaving 19
    // columns instead of 20.
    EXPECT_EQ(inkBounds(image, wxRect(0, 0, 300, 200)), wxRect(230, 21, 19, 118));
}

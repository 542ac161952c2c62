/*
 * Draws small curves onto an off-screen canvas and checks the pixels they leave: markers,
 * connecting lines, error bars, drop lines, fitted lines and samples. A test builds a curve with
 * makeCurve, sets its options, renders it through drawCurve and probes the image at coordinates
 * worked out by hand. AddPoint takes the value first and the position second, so with valueAxis a
 * point (v, p) lands at x = 20 + 20p, y = 120 - 10v. The probes rest on that mapping, so a change
 * to the plot rectangle or to valueAxis moves their expected coordinates too.
 */
#include "charts/axis.h"
#include "charts/points_array.h"
#include "tests/charts/canvas.h"

#include <gtest/gtest.h>
#include <wx/dc.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

// The plot rectangle: 200 x 100 pixels of a wider canvas, so that what lies
// beyond it shows.
constexpr int left = 20;
constexpr int top = 20;
constexpr int right = 220;
constexpr int bottom = 120;

const wxColour lineColour(200, 40, 40);
// The complement of lineColour channel by channel: 255 - 200 = 55 and 255 - 40 = 215. The two have
// to change together.
const wxColour invertedColour(55, 215, 215);

std::unique_ptr<zvkPointsArray> makeCurve()
{
    return std::make_unique<zvkPointsArray>("curve", wxPen(lineColour, 1), wxPen(*wxBLUE, 1));
}

// Values and positions both 0 .. 10 over the rectangle: one unit is 20
// pixels across and 10 pixels up.
const zvkNumericAxis valueAxis("", 0, 10, 2, 0, 0, false);

wxImage drawCurve(const zvkPlot& curve, const zvkAxis* xAxis = &valueAxis, const zvkAxis* yAxis = &valueAxis)
{
    // Draw takes the edges as top, left, bottom, right, not in the order of the constants above.
    // The canvas leaves 80 pixels to the right of the plot and 20 below it, where stray ink can be
    // seen.
    return drawOnCanvas(300, 140,
                        [&](wxDC& dc) { curve.Draw(&dc, xAxis, yAxis, 0, 0, top, left, bottom, right, 1, 0, true); });
}

// A marker at (x, y) covers 6 x 6 pixels from -3 to +2, so it is not symmetrical: at x = 120 it
// fills columns 117 to 122. Pixels around the square are not looked at.
bool isSquareMarker(const wxImage& image, int x, int y, const wxColour& colour)
{
    for (int dy = -3; dy <= 2; ++dy) {
        for (int dx = -3; dx <= 2; ++dx) {
            if (pixelAt(image, x + dx, y + dy) != colour)
                return false;
        }
    }
    return true;
}

// Both ends count, so rows 60 to 80 are 21 pixels. Ink of any colour is counted.
int inkedInColumn(const wxImage& image, int x, int fromY, int toY)
{
    int inked = 0;
    for (int y = fromY; y <= toY; ++y)
        inked += isBlank(image, x, y) ? 0 : 1;
    return inked;
}

} // namespace

// The positions 100 to 109 lie far outside the axis's 0 to 1 and must not matter: a point's place
// in the curve picks its bin. Four ticks make four bins of 200 / 4 = 50 pixels, the first centred
// at 20 + 25 = 45, and the other six points have no bin.
TEST(PointsDrawing, AnIndexAxisTakesOnePointPerBinAtItsCentre)
{
    zvkNumericAxis bins("", 0, 1, 4, 0, 0, false);
    bins.kind = zvkIndexAxis;
    auto curve = makeCurve();
    for (int i = 0; i < 10; ++i)
        curve->AddPoint(i + 2, 100 + i, 0, 0);
    curve->markersShown = true;
    curve->markerKind = 1;

    const wxImage image = drawCurve(*curve, &bins);
    // Bins of 50 pixels; the values 2 .. 5 at 100, 90, 80 and 70.
    const int centres[] = {45, 95, 145, 195};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(isSquareMarker(image, centres[i], 100 - 10 * i, lineColour)) << "bin " << i;
    // Nothing after the fourth point, not even the line towards the fifth.
    for (int x = 200; x < image.GetWidth(); ++x)
        EXPECT_EQ(inkedInColumn(image, x, 0, image.GetHeight() - 1), 0) << x;
}

TEST(PointsDrawing, APointOutsideThePlotGetsItsLineButNoMarker)
{
    auto curve = makeCurve();
    curve->AddPoint(5, 5, 0, 0);  // (120, 70)
    curve->AddPoint(5, 13, 0, 0); // (280, 70), right of the plot
    curve->AddPoint(12, 9, 0, 0); // (200, 0), above it
    curve->markersShown = true;
    curve->markerKind = 1;

    const wxImage image = drawCurve(*curve);
    EXPECT_TRUE(isSquareMarker(image, 120, 70, lineColour));
    // Thirty pixels beyond the plot's right edge the line to the second point is still drawn.
    EXPECT_EQ(pixelAt(image, 250, 70), lineColour);
    // Row 67 would be the top row of a marker at (280, 70), three pixels clear of the line.
    EXPECT_TRUE(isBlank(image, 280, 67));
    EXPECT_TRUE(isBlank(image, 280, 73));
    // The line to (200, 0) comes from the lower right.
    EXPECT_TRUE(isBlank(image, 197, 2));
    // A marker at (200, 0) would cover columns 197 to 202 down to row 2, and so both this pixel
    // and the one before.
    EXPECT_TRUE(isBlank(image, 198, 1));
}

TEST(PointsDrawing, SelectedPointsAreInvertedInsideABox)
{
    auto curve = makeCurve();
    curve->AddPoint(5, 5, 0, 0); // (120, 70)
    curve->AddPoint(5, 8, 0, 0); // (180, 70)
    // The line between the points would run along row 70 through (126, 70) in the same colour, and
    // the check of the box's right edge would prove nothing.
    curve->SetLineShown(false);
    curve->markersShown = true;
    curve->markerKind = 1;
    curve->SelectPoint(0);

    wxImage image = drawCurve(*curve);
    EXPECT_TRUE(isSquareMarker(image, 120, 70, invertedColour));
    EXPECT_TRUE(isSquareMarker(image, 180, 70, lineColour));
    // The 13 x 13 box around (114, 64), two pixels wide, in the line's colour.
    for (const wxPoint edge : {wxPoint(114, 70), wxPoint(126, 70), wxPoint(120, 64), wxPoint(120, 76)})
        EXPECT_EQ(pixelAt(image, edge.x, edge.y), lineColour) << edge.x << ", " << edge.y;
    // The top left corner of the box that the second point would have if it were selected.
    EXPECT_TRUE(isBlank(image, 174, 70 - 6));
    EXPECT_TRUE(isBlank(image, 111, 70));

    // Clearing first means that the first point's inversion below has to come from SetAllSelected
    // and not from the earlier SelectPoint.
    curve->ClearSelection();
    curve->SetAllSelected(true);
    image = drawCurve(*curve);
    EXPECT_TRUE(isSquareMarker(image, 120, 70, invertedColour));
    EXPECT_TRUE(isSquareMarker(image, 180, 70, invertedColour));
}

// The points lie at (40, 70) and (200, 70), so column 120 crosses a level line and the ink in it
// is the pen's width: one pixel before selection, three after.
TEST(PointsDrawing, ASelectedCurveDrawsItsLineWithTheHighlightPen)
{
    auto curve = makeCurve();
    curve->AddPoint(5, 1, 0, 0);
    curve->AddPoint(5, 9, 0, 0);
    EXPECT_EQ(inkedInColumn(drawCurve(*curve), 120, 60, 80), 1);
    curve->selected = true;
    EXPECT_EQ(inkedInColumn(drawCurve(*curve), 120, 60, 80), 3);
}

// Distance is measured from the last bar drawn, not from the last point. With spacing 8 the bar at
// 25 is 5 pixels from 20 and goes, but the one at 30 is 10 from 20 and stays, though just 5 from
// the skipped one. A distance equal to the spacing is enough, as spacing 5 shows.
TEST(PointsDrawing, ErrorBarsTooCloseToThePreviousOneAreLeftOut)
{
    // Points at x = 20, 25, 30 and 50; each bar reaches 10 pixels each way.
    const struct {
        int spacing;
        std::vector<bool> bars;
    } cases[] = {
        {0, {true, true, true, true}},
        {5, {true, true, true, true}},
        {8, {true, false, true, true}},
        {11, {true, false, false, true}},
    };
    const int xs[] = {20, 25, 30, 50};
    for (const auto& c : cases) {
        auto curve = makeCurve();
        for (const double position : {0.0, 0.25, 0.5, 1.5})
            curve->AddPoint(5, position, 1, 1);
        curve->AddPoint(5, 5, 0, 0); // no margins, no bar
        curve->SetLineShown(false);
        curve->errorBars = true;
        curve->errorBarSpacing = c.spacing;
        curve->SetPen(wxPen(*wxGREEN, 1));

        const wxImage image = drawCurve(*curve);
        for (int i = 0; i < 4; ++i) {
            const int x = xs[i];
            // A bar runs from row 60 to row 80. The two end rows are left out because a
            // neighbour's tick can ink them in this column; the 19 rows between are full when the
            // bar itself is there.
            EXPECT_EQ(inkedInColumn(image, x, 61, 79) == 19, c.bars[i]) << "spacing " << c.spacing << ", bar " << i;
            if (c.bars[i]) {
                // The ticks at both ends, in the error pen that took the line's colour.
                EXPECT_EQ(pixelAt(image, x + 3, 60), *wxGREEN);
                EXPECT_EQ(pixelAt(image, x + 3, 80), *wxGREEN);
            }
        }
        EXPECT_EQ(inkedInColumn(image, 120, 0, 139), 0);
    }
}

TEST(PointsDrawing, DropLinesRunDashedToTheBottom)
{
    auto curve = makeCurve();
    curve->AddPoint(5, 5, 0, 0); // (120, 70)
    curve->SetLineShown(false);
    curve->dropLines = true;

    const wxImage image = drawCurve(*curve);
    // The stretch has 51 pixels. Bounds well inside 0 and 51 prove dashes without tying the test
    // to one dash pattern.
    const int inked = inkedInColumn(image, 120, 70, 120);
    EXPECT_GT(inked, 10);
    EXPECT_LT(inked, 45);
    EXPECT_EQ(pixelAt(image, 120, 70), lineColour);
    // Rows 69 and 121 are not checked, which leaves a pixel of slack at both ends.
    EXPECT_EQ(inkedInColumn(image, 120, 0, 68) + inkedInColumn(image, 120, 122, 139), 0);
    EXPECT_EQ(inkedInColumn(image, 119, 0, 139) + inkedInColumn(image, 121, 0, 139), 0);
}

// The points have the value 1 and lie on row 110, while the coefficient 7 gives row 120 - 70 = 50,
// so the line must come from the coefficients. The positions 0 to 9 bound it to columns 20 to 200,
// which are 181 pixels.
TEST(PointsDrawing, TheFittedLineIsDashedThroughTheFormulasValues)
{
    auto curve = makeCurve();
    for (int i = 0; i < 10; ++i)
        curve->AddPoint(1, i, 0, 0);
    curve->SetLineShown(false);
    curve->fitLine = true;
    curve->fitKind = 1;
    curve->fitCoefficients = {7};

    const wxImage image = drawCurve(*curve);
    // From x = 20 to 200 along y = 50, with gaps.
    int inked = 0;
    for (int x = 20; x <= 200; ++x)
        inked += isBlank(image, x, 50) ? 0 : 1;
    EXPECT_GT(inked, 90);
    EXPECT_LT(inked, 181);
    // Just rows 49 to 51 may hold ink here; row 110, where the points lie, has to be empty.
    EXPECT_EQ(inkedInColumn(image, 100, 0, 48) + inkedInColumn(image, 100, 52, 139), 0);
}

TEST(PointsDrawing, AxesWithoutASpanOrAnIndexAxisUpwardsDrawNothing)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    zvkNumericAxis upwardBins("", 0, 10, 4, 0, 0, false);
    upwardBins.kind = zvkIndexAxis;
    const zvkNumericAxis flat("", 5, 5, 2, 0, 0, false);
    const zvkNumericAxis notANumber("", nan, 1, 2, 0, 0, false);
    const zvkNumericAxis endless("", 0, infinity, 2, 0, 0, false);
    auto curve = makeCurve();
    curve->AddPoint(5, 5, 1, 1);
    curve->AddPoint(6, 6, 1, 1);
    curve->markersShown = true;
    curve->dropLines = true;
    curve->errorBars = true;
    // Without this check a curve that draws nothing at all would pass the cases below.
    ASSERT_FALSE(inkedPixels(drawCurve(*curve)).empty());

    const struct {
        const zvkAxis* x;
        const zvkAxis* y;
    } cases[] = {
        {&valueAxis, &upwardBins}, {&valueAxis, &flat},       {&flat, &valueAxis},
        {&valueAxis, &notANumber}, {&notANumber, &valueAxis}, {&endless, &valueAxis},
        {&valueAxis, &endless},    {nullptr, &valueAxis},     {&valueAxis, nullptr},
    };
    // The difference of the two addresses is the index of the case, printed on failure.
    for (const auto& c : cases)
        EXPECT_TRUE(inkedPixels(drawCurve(*curve, c.x, c.y)).empty()) << (&c - cases);
    // There is no image to look at: returning from the call is the whole test.
    curve->Draw(nullptr, &valueAxis, &valueAxis, 0, 0, top, left, bottom, right, 1, 0, true);

    // Bins along the bottom do not use the ends.
    zvkNumericAxis flatBins("", 3, 3, 4, 0, 0, false);
    // With equal ends a value axis draws nothing, as flat shows above. The index kind divides the
    // width by its four bins instead.
    flatBins.kind = zvkIndexAxis;
    EXPECT_FALSE(inkedPixels(drawCurve(*curve, &flatBins, &valueAxis)).empty());
}

// The sample's box starts at (10, 5) and measures 50 x 20, so its middle is (35, 15). Setting
// markerKind alone shows no marker; that takes markersShown.
TEST(PointsDrawing, TheSampleIsALineWithAMarkerInTheMiddle)
{
    auto curve = makeCurve();
    curve->markerKind = 1;
    const auto sample = [&] {
        return drawOnCanvas(80, 30, [&](wxDC& dc) { curve->DrawSample(&dc, 10, 5, 50, 20, true); });
    };
    wxImage image = sample();
    EXPECT_EQ(pixelAt(image, 12, 15), lineColour);
    // Row 12 is the top row of a marker centred on row 15.
    EXPECT_TRUE(isBlank(image, 35, 12));

    curve->markersShown = true;
    image = sample();
    EXPECT_TRUE(isSquareMarker(image, 35, 15, lineColour));

    curve->SetLineShown(false);
    image = sample();
    EXPECT_TRUE(isBlank(image, 12, 15));
    // A fitted line brings the sample's line back although the curve's own line stays hidden.
    curve->fitLine = true;
    image = sample();
    EXPECT_EQ(pixelAt(image, 12, 15), lineColour);

    curve->DrawSample(nullptr, 0, 0, 50, 20, true);
}

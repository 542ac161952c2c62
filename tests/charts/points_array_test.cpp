/*
 * Checks the point-holding curve by itself, without a window: how it stores error margins, tracks
 * its bounds, derives its pens, keeps its selection and evaluates a fitted line. Where a rule has
 * many cases, a table lists inputs beside expected results and a loop runs them all. The points,
 * once added, feed the bounds that a plot window reads.
 */
#include "charts/points_array.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The two pens differ in colour and width, so a test can tell which of them a result came from.
zvkPointsArray makeCurve()
{
    return zvkPointsArray("curve", wxPen(*wxRED, 1), wxPen(*wxBLUE, 2));
}

} // namespace

// Two positive margins are kept as given. Otherwise both sides take the larger of the two, or 0 if
// neither is positive: (2, -1) is stored as (2, 2) and (0, -1) as (0, 0).
TEST(PointsArray, MarginsOfOppositeSignsOrZeroBecomeTheLarger)
{
    const struct {
        double above;
        double below;
        double storedAbove;
        double storedBelow;
    } cases[] = {
        {-1, -1, 0, 0}, {2, -1, 2, 2}, {-1, 2, 2, 2}, {0, 3, 3, 3},
        {3, 0, 3, 3},   {0, -1, 0, 0}, {0, 0, 0, 0},  {2, 3, 2, 3},
    };
    for (const auto& c : cases) {
        zvkPointsArray curve = makeCurve();
        curve.AddPoint(5, 1, c.above, c.below);
        ASSERT_EQ(curve.GetCount(), 1);
        EXPECT_EQ(curve.GetErrorAbove(0), c.storedAbove) << c.above << ", " << c.below;
        EXPECT_EQ(curve.GetErrorBelow(0), c.storedBelow) << c.above << ", " << c.below;
        // Bounds use the stored margins, not the given ones: value 5 with (2, -1) spans 3 to 7.
        EXPECT_EQ(curve.GetYMax(), 5 + c.storedAbove);
        EXPECT_EQ(curve.GetYMin(), 5 - c.storedBelow);
    }
}

TEST(PointsArray, TheFirstPointReplacesTheBoundsAndLaterOnesWidenThem)
{
    zvkPointsArray curve = makeCurve();
    EXPECT_EQ(curve.GetCount(), 0);
    // An empty curve reports 0 to 1 both ways, a range of usable width.
    EXPECT_EQ(curve.GetXMin(), 0);
    EXPECT_EQ(curve.GetXMax(), 1);
    EXPECT_EQ(curve.GetYMin(), 0);
    EXPECT_EQ(curve.GetYMax(), 1);

    curve.Reserve(3);
    // A negative count has to be harmless, and neither call may add points.
    curve.Reserve(-1);
    // Lies inside 0 to 1 on purpose: widening would leave those bounds unchanged, so the
    // zero-width result proves they were replaced.
    curve.AddPoint(0.5, 0.25, 0, 0);
    EXPECT_EQ(curve.GetXMin(), 0.25);
    EXPECT_EQ(curve.GetXMax(), 0.25);
    EXPECT_EQ(curve.GetYMin(), 0.5);
    EXPECT_EQ(curve.GetYMax(), 0.5);

    // The margins 0 and 3 become 3 and 3, so this point reaches from 2 to 8 and sets the final y
    // maximum.
    curve.AddPoint(5, 1, 0, 3);
    // Sets both minimums: y is -1 less 0.5, or -1.5, and x is -4.
    curve.AddPoint(-1, -4, 0.5, 0.5);
    EXPECT_EQ(curve.GetXMin(), -4);
    EXPECT_EQ(curve.GetXMax(), 1);
    EXPECT_EQ(curve.GetYMin(), -1.5);
    EXPECT_EQ(curve.GetYMax(), 8);
    EXPECT_EQ(curve.GetCount(), 3);
    EXPECT_EQ(curve.GetValue(1), 5);
    EXPECT_EQ(curve.GetPosition(2), -4);
}

// The highlight is two wider than the line but at most 4, and width 0 stays 0. So 1 gives 3, while
// 2 and 5 both give 4.
TEST(PointsArray, TheHighlightPenIsWiderAndTheErrorPenTakesTheLinesColour)
{
    const struct {
        int width;
        int highlight;
    } cases[] = {{0, 0}, {1, 3}, {2, 4}, {5, 4}};
    for (const auto& c : cases) {
        zvkPointsArray curve("curve", wxPen(*wxGREEN, c.width, wxPENSTYLE_LONG_DASH), wxPen(*wxBLUE, 2));
        EXPECT_EQ(curve.GetHighlightPen().GetWidth(), c.highlight) << c.width;
        EXPECT_EQ(curve.GetHighlightPen().GetColour(), *wxGREEN);
        EXPECT_EQ(curve.GetHighlightPen().GetStyle(), wxPENSTYLE_LONG_DASH);
        // The highlight pen is derived again on each SetPen, so its style changes from dashed to
        // solid along with the line's.
        curve.SetPen(wxPen(*wxRED, c.width, wxPENSTYLE_SOLID));
        EXPECT_EQ(curve.GetHighlightPen().GetWidth(), c.highlight) << c.width;
        EXPECT_EQ(curve.GetHighlightPen().GetStyle(), wxPENSTYLE_SOLID);
        EXPECT_EQ(curve.GetPen().GetWidth(), c.width);
    }

    // The error pen keeps its own colour until a pen is set.
    zvkPointsArray curve = makeCurve();
    EXPECT_EQ(curve.GetErrorPen().GetColour(), *wxBLUE);
    // Copies of a wxPen share their data until one is changed. Recolouring the curve's error pen
    // must therefore detach it first, or this copy would turn green too.
    const wxPen shared = curve.GetErrorPen();
    curve.SetPen(wxPen(*wxGREEN, 3));
    EXPECT_EQ(curve.GetErrorPen().GetColour(), *wxGREEN);
    // Only the colour is passed on; the error pen keeps its width of 2 although the new line is 3
    // wide.
    EXPECT_EQ(curve.GetErrorPen().GetWidth(), 2);
    EXPECT_EQ(shared.GetColour(), *wxBLUE);
    EXPECT_EQ(curve.GetPen().GetColour(), *wxGREEN);
}

TEST(PointsArray, SelectionTakesOnlyIndexesOfPoints)
{
    zvkPointsArray curve = makeCurve();
    for (int i = 0; i < 3; ++i)
        curve.AddPoint(i, i, 0, 0);

    curve.SetAllSelected(true);
    // Points are 0 to 2, so 3 is just past the end. Nothing is added, but the attempt still ends
    // the whole-curve selection.
    curve.SelectPoint(3);
    EXPECT_FALSE(curve.IsAllSelected());
    curve.SetAllSelected(true);
    curve.SelectPoint(-1);
    EXPECT_FALSE(curve.IsAllSelected());
    EXPECT_TRUE(curve.GetSelectedPoints().empty());

    curve.SelectPoint(2);
    curve.SelectPoint(0);
    curve.SelectPoint(2);
    // Kept in the order of selection, not sorted, and the second request for 2 adds no duplicate.
    EXPECT_EQ(curve.GetSelectedPoints(), (std::vector<int>{2, 0}));
    EXPECT_TRUE(curve.IsPointSelected(0));
    EXPECT_FALSE(curve.IsPointSelected(1));

    // Deselecting what is not listed leaves the whole-curve selection alone.
    curve.SetAllSelected(true);
    // Index 1 is a real point that is not selected; 3 and -1 are no points at all.
    for (const int index : {1, 3, -1})
        curve.DeselectPoint(index);
    EXPECT_TRUE(curve.IsAllSelected());
    // This one is listed, so removing it does end the whole-curve selection.
    curve.DeselectPoint(2);
    EXPECT_FALSE(curve.IsAllSelected());
    EXPECT_EQ(curve.GetSelectedPoints(), (std::vector<int>{0}));

    curve.SetAllSelected(true);
    curve.ClearSelection();
    EXPECT_FALSE(curve.IsAllSelected());
    EXPECT_TRUE(curve.GetSelectedPoints().empty());
}

// Kinds 1 and 2 return the first coefficient. Kinds 3 and 4 are polynomials with the constant
// first: {1, 2, 3} at 2 is 1 + 4 + 12 = 17. Kind 5 needs exactly three coefficients, and kind 6
// gives 0 with two. Missing coefficients or an unlisted kind also give 0.
TEST(PointsArray, TheFittedLineFollowsItsFormula)
{
    const struct {
        int kind;
        std::vector<double> coefficients;
        double x;
        double value;
    } cases[] = {
        {1, {}, 2, 0},
        {1, {7, 9}, 2, 7},
        {2, {-3}, 2, -3},
        {3, {1, 2, 3}, 2, 17},
        {4, {1, 2, 3, 0.5}, -2, 5},
        {3, {}, 2, 0},
        {4, {4}, 0, 4},
        {5, {2, 0.5, 1}, 2, 2 * std::exp(1.0) + 1},
        {5, {2, 0.5}, 2, 0},
        {5, {2, 0.5, 1, 1}, 2, 0},
        {6, {2, 2, 1}, 2, 19},
        {6, {2, 2}, 2, 0},
        {0, {1, 2, 3}, 2, 0},
        {7, {1, 2, 3}, 2, 0},
        {-1, {1}, 2, 0},
    };
    zvkPointsArray curve = makeCurve();
    for (const auto& c : cases) {
        // One curve serves all cases, so kind and coefficients are both replaced each time and
        // nothing carries over.
        curve.fitKind = c.kind;
        curve.fitCoefficients = c.coefficients;
        EXPECT_DOUBLE_EQ(curve.Evaluate(c.x), c.value) << "kind " << c.kind << ", " << c.coefficients.size();
    }
}

// These defaults decide what a curve shows before its fields are set: a plain line, named in the
// legend, with markers, error bars and fit all off until asked for.
TEST(PointsArray, StartsAsAVisibleLineWithoutExtras)
{
    const zvkPointsArray curve = makeCurve();
    EXPECT_EQ(curve.GetName(), "curve");
    EXPECT_EQ(curve.kind, 0);
    EXPECT_EQ(curve.markerKind, 0);
    EXPECT_FALSE(curve.markersShown);
    EXPECT_TRUE(curve.IsLineShown());
    EXPECT_FALSE(curve.dropLines);
    EXPECT_TRUE(curve.visible);
    EXPECT_FALSE(curve.selected);
    EXPECT_TRUE(curve.inLegend);
    EXPECT_FALSE(curve.errorBars);
    EXPECT_EQ(curve.errorBarSpacing, 0);
    EXPECT_FALSE(curve.fitLine);
    // Evaluate returns 0 for kind 0, so a curve without a fit still gives a defined value.
    EXPECT_EQ(curve.fitKind, 0);
    EXPECT_TRUE(curve.fitCoefficients.empty());
}

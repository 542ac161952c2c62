#include "charts/axis.h"
#include "charts/plot_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character 6 pixels wide (8 in the title), every line 10 high (14 in
// the title), so the expected numbers can be worked out by hand.
wxSize fakeMeasure(zvkPlotFont font, const std::string& text)
{
    // The size depends on the character count alone: "Value" is 30 x 10 on an axis and would be 40
    // x 14 as the plot title. Empty text is 0 wide but still one line high.
    const int width = static_cast<int>(text.size()) * (font == zvkPlotFont::title ? 8 : 6);
    return wxSize(width, font == zvkPlotFont::title ? 14 : 10);
}

zvkNumericAxis labelledAxis(const std::string& title, int ticks, bool plusSign, int kind)
{
    // The arguments after the title are minimum, maximum, major ticks, minor ticks, precision and
    // plus sign. The precision of 1 makes the labels "0.0" to "1.0", 18 pixels wide, or 24 with a
    // plus sign.
    zvkNumericAxis axis(title, 0, 1, ticks, 0, 1, plusSign);
    axis.ShowLabels(true);
    axis.kind = kind;
    return axis;
}

zvkAxisMeasures measure(const zvkNumericAxis& axis)
{
    return zvkMeasureAxis(axis, fakeMeasure);
}

// Neither title nor labels, so these axes take no room and a test using them sees only the effect
// of the part it adds.
const zvkNumericAxis plainX("", 0, 1, 10, 0, 1, false);
const zvkNumericAxis plainY("", 0, 1, 10, 0, 1, true);

// The plot title comes as a finished size and not as text, whereas the axes are measured here
// through fakeMeasure.
zvkPlotMeasures measures(wxSize client, wxSize title, const zvkNumericAxis& x, const zvkNumericAxis& y)
{
    zvkPlotMeasures m;
    m.client = client;
    m.title = title;
    m.xAxis = measure(x);
    m.yAxis = measure(y);
    return m;
}

} // namespace

TEST(PlotLayout, AxisMeasuresTakeLabelsOnlyWhenShown)
{
    const zvkAxisMeasures hidden = measure(zvkNumericAxis("Time", 0, 1, 10, 0, 1, false));
    EXPECT_EQ(hidden.labels, wxSize(0, 0));
    EXPECT_EQ(hidden.title, wxSize(24, 10));
    EXPECT_FALSE(hidden.indexAxis);
    EXPECT_EQ(hidden.tickCount, 10);

    // "+0.0" ... "+1.0": the widest and tallest label.
    const zvkAxisMeasures shown = measure(labelledAxis("", 4, true, zvkIndexAxis));
    EXPECT_EQ(shown.labels, wxSize(24, 10));
    // fakeMeasure gives empty text a height of 10, so the zero height shows that an empty title
    // takes no line at all.
    EXPECT_EQ(shown.title, wxSize(0, 0));
    EXPECT_TRUE(shown.indexAxis);
    EXPECT_TRUE(shown.labelsShown);
}

TEST(PlotLayout, PlotRectangleTitlesAndCentre)
{
    struct Case {
        const char* name;
        zvkPlotMeasures in;
        // The right and bottom edges belong to the plot, so width = right - left + 1: 395 - 4 + 1
        // = 392 in the first case.
        int left, top, right, bottom, width, height;
        // Starting points of the texts. The vertical axis title starts below the middle by half
        // its length: with edges 23 and 268 the middle is 145, and "Value" is 30 long, which gives
        // 160.
        wxPoint title, xTitle, yTitle;
        bool rotated;
    };
    // Left edge with both of these axes: 4 of border, 10 + 4 for the vertical title, 24 + 4 for
    // its labels, and 9 for the half of the first "0.0" label that reaches past the plot, 55
    // together. The right edge gives up the same 9, from 395 to 386.
    const zvkNumericAxis timeAxis = labelledAxis("Time", 10, false, zvkValueAxis);
    const zvkNumericAxis valueAxis = labelledAxis("Value", 10, true, zvkValueAxis);
    const zvkNumericAxis labelledY = labelledAxis("", 10, true, zvkValueAxis);
    // Four ticks give each bin 72 pixels in a plot 288 high, enough for a 24 pixel label turned
    // upwards. In a plot 88 high a bin has only 22, so the label stays horizontal and takes its
    // width.
    const zvkNumericAxis indexY = labelledAxis("", 4, true, zvkIndexAxis);
    const zvkNumericAxis indexX = labelledAxis("", 10, false, zvkIndexAxis);
    const zvkNumericAxis titledX("Time", 0, 1, 10, 0, 1, false);
    // clang-format off
    const Case cases[] = {
        {"nothing around the plot", measures({400, 300}, {0, 0}, plainX, plainY), 4, 9, 395, 296, 392, 288,
         {199, 4}, {199, 292}, {4, 152}, false},
        {"title, axis titles and labels", measures({400, 300}, {32, 14}, timeAxis, valueAxis), 55, 23, 386, 268, 332,
         246, {204, 4}, {208, 282}, {4, 160}, false},
        // The top label of the vertical axis sticks out above the plot.
        {"half a label above", measures({400, 300}, {0, 0}, plainX, labelledY), 32, 9, 395, 291, 364, 283, {213, 4},
         {213, 292}, {4, 150}, false},
        {"no half label under an axis title", measures({400, 300}, {0, 0}, titledX, labelledY), 32, 9, 395, 282, 364,
         274, {213, 4}, {201, 282}, {4, 145}, false},
        // 24 < 288 / 4: the labels read upwards and take their height.
        {"rotated index labels", measures({400, 300}, {0, 0}, plainX, indexY), 18, 9, 395, 296, 378, 288, {206, 4},
         {206, 292}, {4, 152}, true},
        {"index labels too wide to rotate", measures({400, 100}, {0, 0}, plainX, indexY), 32, 9, 395, 96, 364, 88,
         {213, 4}, {213, 92}, {4, 52}, false},
        // Index labels stay inside their bins: no half label at either end.
        {"horizontal index axis", measures({400, 300}, {0, 0}, indexX, plainY), 4, 9, 395, 282, 392, 274, {199, 4},
         {199, 292}, {4, 145}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No curve names here, so the name block must stay empty and leave the plot its full
        // height.
        const zvkPlotLayout layout = zvkLayOutPlot(c.in, {}, fakeMeasure);
        EXPECT_EQ(layout.left, c.left);
        EXPECT_EQ(layout.top, c.top);
        EXPECT_EQ(layout.right, c.right);
        EXPECT_EQ(layout.bottom, c.bottom);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        EXPECT_EQ(layout.title, c.title);
        EXPECT_EQ(layout.xTitle, c.xTitle);
        EXPECT_EQ(layout.yTitle, c.yTitle);
        EXPECT_EQ(layout.yLabelsRotated, c.rotated);
        EXPECT_EQ(layout.centreX, (layout.left + layout.right) / 2);
        EXPECT_EQ(layout.centreY, (layout.top + layout.bottom) / 2);
        EXPECT_EQ(layout.names.height, 0);
    }
}

TEST(PlotLayout, TooSmallAWindowGivesNoPlotArea)
{
    const zvkNumericAxis timeAxis = labelledAxis("Time", 10, false, zvkValueAxis);
    const zvkNumericAxis valueAxis = labelledAxis("Value", 10, true, zvkValueAxis);
    // Callers recognise a window without room by sizes of zero or less, so the layout has to
    // return normally here, even for an empty client area.
    for (const wxSize client : {wxSize(30, 20), wxSize(0, 0)}) {
        const zvkPlotLayout layout = zvkLayOutPlot(measures(client, {32, 14}, timeAxis, valueAxis), {}, fakeMeasure);
        EXPECT_LE(layout.height, 0);
        EXPECT_LE(layout.width, 0);
    }
}

TEST(PlotLayout, NamesWrapIntoRowsAndSettleOnTheNextLayout)
{
    // Each item is 20 x 6 + 3 x 4 + 50 = 182 wide; two fit in 392, the third wraps.
    const std::vector<std::string> names(3, std::string(20, 'n'));
    // The height of the previous name block is left at its initial value, and the first layout
    // therefore reserves nothing for the names.
    zvkPlotMeasures in = measures({400, 300}, {0, 0}, plainX, plainY);

    const zvkPlotLayout first = zvkLayOutPlot(in, names, fakeMeasure);
    EXPECT_EQ(first.height, 288);
    EXPECT_EQ(first.names.itemWidths, (std::vector<int>{182, 182, 182}));
    EXPECT_EQ(first.names.width, 364);
    EXPECT_EQ(first.names.nameHeight, 10);
    EXPECT_EQ(first.names.height, 2 * 10 + 4);
    // The block is centred on the plot by half its width of 364 and stands 4 pixels above the
    // lower window edge.
    EXPECT_EQ(first.names.position, wxPoint(199 - 182, 300 - 24 - 4));

    // Wrapping depends on the plot width, which is known only during the layout, so the block
    // height takes effect one layout later. The caller has to store it and lay out again: the plot
    // then shrinks by 24 + 4.
    in.previousNameBlockHeight = first.names.height;
    const zvkPlotLayout second = zvkLayOutPlot(in, names, fakeMeasure);
    EXPECT_EQ(second.height, 288 - 24 - 4);
    EXPECT_EQ(second.bottom, 268);
    EXPECT_EQ(second.xTitle.y, 300 - 8 - 24);
    EXPECT_EQ(second.names.height, 24);

    // Feeding the same height back must change nothing, or the plot would move with every repaint.
    in.previousNameBlockHeight = second.names.height;
    const zvkPlotLayout third = zvkLayOutPlot(in, names, fakeMeasure);
    EXPECT_EQ(third.height, second.height);
    EXPECT_EQ(third.names.position, second.names.position);
}

TEST(PlotLayout, OneNameWiderThanThePlotStartsASecondRow)
{
    // The plot is 92 wide and the single item 116. It counts as wrapped although no name stands
    // before it, hence the height of two rows.
    zvkPlotMeasures in = measures({100, 300}, {0, 0}, plainX, plainY);
    const zvkPlotLayout layout = zvkLayOutPlot(in, {"wide name"}, fakeMeasure);
    ASSERT_EQ(layout.width, 92);
    EXPECT_EQ(layout.names.itemWidths, std::vector<int>{54 + 62});
    EXPECT_EQ(layout.names.width, 116);
    EXPECT_EQ(layout.names.height, 2 * 10 + 4);
}

TEST(CurveOrder, SelectedCurvesLastEachGroupInListOrder)
{
    // More than 32 curves: the order within each group still holds.
    std::vector<zvkCurveTraits> curves;
    std::vector<std::size_t> expected;
    std::vector<std::size_t> selected;
    for (std::size_t i = 0; i < 70; ++i) {
        // The periods 3, 7 and 2 are coprime, so selection, visibility and kind occur in every
        // combination within the 70 curves.
        const bool isSelected = i % 3 == 0;
        const bool visible = i % 7 != 0;
        curves.push_back({static_cast<int>(i % 2), visible, isSelected});
        // Invisible curves must be missing from the result altogether, so they go into neither
        // list.
        if (visible)
            (isSelected ? selected : expected).push_back(i);
    }
    expected.insert(expected.end(), selected.begin(), selected.end());

    std::vector<std::size_t> order;
    for (const zvkCurveSlot& slot : zvkArrangeCurves(curves, false))
        order.push_back(slot.index);
    EXPECT_EQ(order, expected);
}

TEST(CurveOrder, CurvesOfAKindStandSideBySide)
{
    struct Case {
        const char* name;
        // A curve given only its kind is visible and not selected; the second and third values
        // change that.
        std::vector<zvkCurveTraits> curves;
        bool overlapKind1;
        std::vector<std::pair<int, int>> slots; // (count, index) in drawing order
    };
    const Case cases[] = {
        {"two of kind 0, one of kind 1", {{0}, {0}, {1}}, false, {{2, 0}, {2, 1}, {1, 0}}},
        {"kind 1 counted together", {{1}, {0}, {1}}, false, {{2, 0}, {1, 0}, {2, 1}}},
        {"kind 1 overlapping", {{1}, {0}, {1}}, true, {{1, 0}, {1, 0}, {1, 0}}},
        {"invisible curves take no place", {{0}, {0, false}, {0}}, false, {{2, 0}, {2, 1}}},
        // Places follow the drawing order, so a selected curve goes last in its kind too.
        {"selected curve placed last", {{0, true, true}, {0}, {0}}, false, {{3, 0}, {3, 1}, {3, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One entry for each curve drawn, in drawing order rather than list order: how many curves
        // share its kind, and its place among them from zero.
        std::vector<std::pair<int, int>> slots;
        for (const zvkCurveSlot& slot : zvkArrangeCurves(c.curves, c.overlapKind1))
            slots.push_back({slot.countOfKind, slot.indexInKind});
        EXPECT_EQ(slots, c.slots);
    }
}

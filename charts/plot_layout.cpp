/*
 * Computes the geometry of a plot window from measured text sizes and decides the drawing order of
 * its curves. zvkMeasureAxis reduces an axis to the space its labels and title need. zvkLayOutPlot
 * takes these measures, subtracts them from the client area to get the plot rectangle, and then
 * wraps the legend to the resulting width. zvkArrangeCurves is independent of this and works on
 * curve traits alone.
 */
#include "charts/plot_layout.h"

#include "charts/axis.h"

#include <algorithm>
#include <map>

namespace {

// The gap when a part is there at all.
int gapFor(int extent, int gap)
{
    return extent != 0 ? gap : 0;
}

zvkNameBlock MeasureLegend(const std::vector<std::string>& names, int gap, int plotWidth,
                           const zvkPlotTextMeasurer& measure)
{
    zvkNameBlock block;
    if (names.empty())
        return block;
    int rowWidth = 0;
    int widest = 0;
    int rows = 1;
    for (const std::string& name : names) {
        // Room for the text, the sample and three gaps: a name 40 wide with a gap of 4 takes 40 +
        // 12 + 50 = 102.
        const int item = measure(zvkPlotFont::name, name).x + 3 * gap + zvkPlotSampleWidth;
        block.itemWidths.push_back(item);
        // The comparison is strict, so an item that would fill the row exactly starts a new one.
        // With a plot width of 300, items of 102 reach 204, and the third, at 306, moves to row
        // two.
        if (item + rowWidth < plotWidth) {
            rowWidth += item;
        } else {
            ++rows;
            widest = std::max(widest, rowWidth);
            rowWidth = item;
        }
    }
    // The last row has not been compared inside the loop.
    block.width = std::max(widest, rowWidth);
    // One sample with a tall letter and a descender gives all rows the same height, whatever the
    // names contain.
    block.nameHeight = measure(zvkPlotFont::name, "Gg").y;
    block.height = rows * block.nameHeight + (rows - 1) * gap;
    return block;
}

} // namespace

zvkAxisMeasures zvkMeasureAxis(const zvkAxis& axis, const zvkPlotTextMeasurer& measure)
{
    zvkAxisMeasures measures;
    measures.tickCount = axis.GetTickCount();
    // The kind of axis and the label switch exist only on numeric axes; others keep the defaults
    // of the struct.
    if (const auto* numeric = dynamic_cast<const zvkNumericAxis*>(&axis)) {
        measures.indexAxis = numeric->kind == zvkIndexAxis;
        measures.labelsShown = numeric->AreLabelsShown();
    }
    if (measures.labelsShown) {
        for (int i = 0; i < measures.tickCount; ++i) {
            const wxSize label = measure(zvkPlotFont::tickLabel, axis.GetLabel(i));
            measures.labels.x = std::max(measures.labels.x, label.x);
            measures.labels.y = std::max(measures.labels.y, label.y);
        }
    }
    const std::string title = axis.GetTitle();
    if (!title.empty())
        measures.title = measure(zvkPlotFont::axisTitle, title);
    return measures;
}

zvkPlotLayout zvkLayOutPlot(const zvkPlotMeasures& measures, const std::vector<std::string>& names,
                            const zvkPlotTextMeasurer& measure)
{
    const int cw = measures.client.x;
    const int ch = measures.client.y;
    const int g = measures.gap;
    const int titleWidth = measures.title.x;
    const int titleHeight = measures.title.y;
    const zvkAxisMeasures& x = measures.xAxis;
    const zvkAxisMeasures& y = measures.yAxis;
    const int nb = measures.previousNameBlockHeight;
    // The horizontal labels stick out half a label past both ends of a value axis.
    const int xLabelWidth = x.indexAxis ? 0 : x.labels.x;
    // The top label of a vertical value axis sticks out above the plot when
    // nothing below pushes the plot up.
    const int hb = (!y.indexAxis && x.title.y == 0 && y.labelsShown && !x.labelsShown) ? y.labels.y / 2 : 0;

    zvkPlotLayout layout;
    // The height has to come first: it decides whether the vertical labels are rotated, that
    // decides their column, and the column decides the width.
    layout.height = ch - 3 * g - titleHeight - nb - x.labels.y - x.title.y - gapFor(nb, g) - hb -
        gapFor(x.labels.y, g) - gapFor(x.title.y, g);
    // Rotated when the widest label fits into one tick's share of the height: 30 is less than 200
    // / 5 = 40. An index axis must have a tick count other than 0, as it is the divisor.
    layout.yLabelsRotated = y.indexAxis && y.labels.x < layout.height / y.tickCount;
    const int yLabelColumn = layout.yLabelsRotated ? y.labels.y : y.labels.x;
    // With a client width of 400, a gap of 4, vertical labels 30 wide, horizontal ones 40 wide on
    // a value axis and no vertical title, the width is 318, from left 58 to right 375, both
    // included.
    layout.width = cw - 2 * g - y.title.y - yLabelColumn - xLabelWidth - gapFor(yLabelColumn, g) - gapFor(y.title.y, g);
    layout.left = g + y.title.y + gapFor(y.title.y, g) + yLabelColumn + gapFor(yLabelColumn, g) + xLabelWidth / 2;
    layout.bottom = 2 * g + titleHeight + layout.height;
    layout.right = cw - g - xLabelWidth / 2 - 1;
    // The + 1 is there because top and bottom both belong to the rectangle.
    layout.top = layout.bottom - layout.height + 1;
    layout.centreX = (layout.left + layout.right) / 2;
    layout.centreY = (layout.bottom + layout.top) / 2;
    layout.xTitle = wxPoint(layout.centreX - x.title.x / 2, ch - 2 * g - nb - x.title.y);
    layout.yTitle = wxPoint(g, layout.centreY + y.title.x / 2);

    // Wrapping needs the final plot width. The height found here is not fed back into the
    // rectangle above, which used the previous one.
    layout.names = MeasureLegend(names, g, layout.width, measure);
    layout.names.position = wxPoint(layout.centreX - layout.names.width / 2,
                                    ch - layout.names.height - gapFor(layout.names.height, g));
    layout.title = wxPoint(layout.centreX - titleWidth / 2, g);
    return layout;
}

std::vector<zvkCurveSlot> zvkArrangeCurves(const std::vector<zvkCurveTraits>& curves, bool overlapKind1)
{
    std::vector<zvkCurveSlot> slots;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i].visible)
            slots.push_back({i, 0, 0});
    }
    // Unselected slots move to the front. Each slot keeps its index into the caller's list, so
    // reordering loses nothing.
    std::stable_partition(slots.begin(), slots.end(),
                          [&curves](const zvkCurveSlot& slot) { return !curves[slot.index].selected; });

    // Counted over the slots, so invisible curves take no place beside the others.
    std::map<int, int> countOfKind;
    for (const zvkCurveSlot& slot : slots)
        ++countOfKind[curves[slot.index].kind];
    std::map<int, int> placedOfKind;
    for (zvkCurveSlot& slot : slots) {
        const int kind = curves[slot.index].kind;
        if (kind == 1 && overlapKind1) {
            slot.countOfKind = 1;
            slot.indexInKind = 0;
            continue;
        }
        slot.countOfKind = countOfKind[kind];
        // Places are dealt out in drawing order: two visible curves of one kind get count 2 and
        // places 0 and 1.
        slot.indexInKind = placedOfKind[kind]++;
    }
    return slots;
}

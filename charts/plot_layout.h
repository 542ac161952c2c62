#pragma once
// Where a plot window puts its parts: the arithmetic over measured text
// sizes, apart from any window, and the order in which curves are drawn.
#include <wx/gdicmn.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class zvkAxis;

// The fonts a plot window measures its texts in.
enum class zvkPlotFont { title, axisTitle, tickLabel, name };

// The width and height of a text in one of those fonts.
using zvkPlotTextMeasurer = std::function<wxSize(zvkPlotFont font, const std::string& text)>;

// What an axis takes beside the plot rectangle.
struct zvkAxisMeasures {
    // The widest and the tallest tick label; 0 x 0 while labels are off.
    wxSize labels;
    // 0 x 0 for an empty title.
    wxSize title;
    bool indexAxis = false;
    bool labelsShown = false;
    int tickCount = 2;
};

// An axis that is not numeric counts as a value axis without labels.
zvkAxisMeasures zvkMeasureAxis(const zvkAxis& axis, const zvkPlotTextMeasurer& measure);

struct zvkPlotMeasures {
    wxSize client;
    int gap = 4;
    // 0 x 0 when the title is hidden or empty.
    wxSize title;
    zvkAxisMeasures xAxis;
    zvkAxisMeasures yAxis;
    // The name block is placed after the plot width is known, so the height
    // it took in the previous layout is what this one leaves room for.
    int previousNameBlockHeight = 0;
};

// The curve names below the plot.
struct zvkNameBlock {
    int nameHeight = 0;
    int width = 0;
    int height = 0;
    // One per name.
    std::vector<int> itemWidths;
    wxPoint position;
};

struct zvkPlotLayout {
    // The plot rectangle spans left..right and top..bottom.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    int centreX = 0;
    int centreY = 0;
    wxPoint title;
    wxPoint xTitle;
    // The bottom end of the rotated vertical title.
    wxPoint yTitle;
    // The labels of a vertical index axis read upwards; they then take their
    // height beside the plot instead of their width.
    bool yLabelsRotated = false;
    zvkNameBlock names;
};

// The sample beside each name is this wide.
inline constexpr int zvkPlotSampleWidth = 50;

// names are those of the curves listed in the legend, in list order (none
// while names are hidden). Integer divisions truncate toward zero; W or H
// come out at or below 0 when the window is too small.
zvkPlotLayout zvkLayOutPlot(const zvkPlotMeasures& measures, const std::vector<std::string>& names,
                            const zvkPlotTextMeasurer& measure);

// What the drawing order looks at in a curve.
struct zvkCurveTraits {
    int kind = 0;
    bool visible = true;
    bool selected = false;
};

// A visible curve in drawing order: its index in the list, how many curves
// of its kind stand side by side and its place among them.
struct zvkCurveSlot {
    std::size_t index = 0;
    int countOfKind = 0;
    int indexInKind = 0;
};

// The visible curves, the selected ones last so that they are drawn on top,
// each group in list order. With overlapKind1 every curve of kind 1 is the
// only one of its kind.
std::vector<zvkCurveSlot> zvkArrangeCurves(const std::vector<zvkCurveTraits>& curves, bool overlapKind1);

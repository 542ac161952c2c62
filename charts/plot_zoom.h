#pragma once
// The arithmetic of the plot window's mouse zoom: the box dragged with the
// right button, the pixel spans it covers and the ranges they give.
#include <memory>
#include <optional>
#include <string>

class zvkNumericAxis;

// Start (x, y) and extent (w, h) of the box; w and h count both end pixels
// and are negative when dragged left or up.
struct zvkZoomBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool operator==(const zvkZoomBox&) const = default;
};

// The plot rectangle spans left..right and top..bottom.
struct zvkPlotRectangle {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The box dragged from its start to the pointer at (x, y), the pointer kept
// inside the plot rectangle.
zvkZoomBox zvkDragZoomBox(const zvkZoomBox& box, int x, int y, const zvkPlotRectangle& plot);

// The pixels a box covers, from the plot's left edge (left <= right) and up
// from its bottom edge (low <= high), both end pixels counted.
struct zvkZoomSpan {
    int left = 0;
    int right = 0;
    int low = 0;
    int high = 0;

    bool operator==(const zvkZoomSpan&) const = default;
};

// Nothing for a box 3 pixels or less across either way: a click is no zoom.
std::optional<zvkZoomSpan> zvkZoomBoxSpan(const zvkZoomBox& box, const zvkPlotRectangle& plot);

struct zvkValueRange {
    double min = 0;
    double max = 0;
};

// The values of the pixels from..to on an axis of extent pixels, widened to
// the axis's smallest zoom span from the lower value. Nothing when the
// extent is not positive or the axis's span is zero or not finite.
std::optional<zvkValueRange> zvkZoomRange(const zvkNumericAxis& axis, int from, int to, int extent);

// The unzoomed title with the share of the unzoomed span the range shows,
// as " (12.34%)"; the title alone when that span is zero or not finite.
std::string zvkZoomedTitle(const zvkNumericAxis& unzoomed, const zvkValueRange& range);

// The axis that shows the range: two major ticks (its ends), everything else
// from the unzoomed axis.
std::unique_ptr<zvkNumericAxis> zvkMakeZoomedAxis(const zvkNumericAxis& unzoomed, const zvkValueRange& range);

// The axis the range dialog's values give, or null when they are refused: a
// range below the current axis's smallest zoom span or running backwards.
// Equal ends of a vertical axis are first widened by the range rounding;
// those of a horizontal axis are refused.
std::unique_ptr<zvkNumericAxis> zvkMakeEditedAxis(const zvkNumericAxis& current, const zvkNumericAxis& unzoomed,
                                                  double min, double max, bool vertical);

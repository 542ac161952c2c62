#pragma once
// The arithmetic of the intensity histogram plot: where the bars go for a
// window size, how tall each bar is and which bar lies under a point.
#include "imaging/qzr_image_histogram.h"

#include <cstdint>

struct zvkHistogramGeometry {
    // One bar per level, each barWidth pixels wide; 0 when the window is
    // too narrow, and then there are no bars.
    int barWidth = 0;
    int plotLeft = 0;
    int plotTop = 0;
    int plotWidth = 0;
    int plotHeight = 0;
};

// Space left of the bars for the count labels: 5 pixels and the width of
// the widest label text.
int zvkHistogramMargin(int labelWidth);

// The bar area for a client area of clientWidth x clientHeight; labelWidth
// and labelHeight are the size of "999999" in the default font. A height
// that would be negative is 0.
zvkHistogramGeometry zvkLayOutHistogram(int clientWidth, int clientHeight, int labelWidth, int labelHeight);

// The bar of count pixels on a plot of plotHeight pixels whose top stands for
// verticalMaximum: at least 1 pixel for any pixel at all. No bar (0) while
// the maximum is not positive; far beyond the plot the height stops at a
// limit well outside any window.
int zvkHistogramBarHeight(std::uint32_t count, int plotHeight, int verticalMaximum);

// The level under (x, y) in client pixels, or -1 off the bars (also on the
// plot's first row and below it).
int zvkHistogramBarAt(const zvkHistogramGeometry& geometry, int x, int y);

// The count at the peak level, or the largest count when that is 0; limited
// to the largest int.
int zvkHistogramVerticalMaximum(const zvkQZRImageHistogram& histogram);

#pragma once
// The read-outs and statistics texts of the analysis panel, as its labels
// show them (markup text: outside text in them is escaped).
#include <string>

class zvkQZRImageHistogram;
class zvkQZRImageMouseMoveEvent;

// The pixel under the pointer, 1-based, with its intensity; on a second line
// its sector's number and description. Empty outside the picture.
std::string zvkImagePointStatusText(const zvkQZRImageMouseMoveEvent& event);

// The bar under the pointer of the spectrum: its intensity and its pixel
// count, each "no" off the bars (bar -1).
struct zvkHistogramReadoutTexts {
    std::string intensity;
    std::string counter;
};
zvkHistogramReadoutTexts zvkHistogramReadouts(int barIndex, int pixelCount);

// Six lines: maximum, minimum, mean, RMS deviation, peak and width of the
// spectrum, the reals truncated toward zero.
std::string zvkSpectrumStatisticsText(const zvkQZRImageHistogram& histogram);

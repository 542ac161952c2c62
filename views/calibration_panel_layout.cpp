#include "views/calibration_panel_layout.h"

#include <algorithm>

namespace {

constexpr int minimumPlotHeight = 140;
constexpr int minimumImageLines = 5;
constexpr int gap = 5;

} // namespace

zvkCalibrationPanelPlaces zvkPlaceCalibrationControls(int clientWidth, int clientHeight, int lineHeight, int valueRows,
                                                      int imageRows)
{
    // The two gaps come out of the height too: the plot ends at the panel's
    // bottom, not 10 pixels below it.
    const int spread = clientHeight - 2 * gap;
    int valueHeight = lineHeight * (valueRows + 3);
    int imageHeight = lineHeight * (imageRows + 3);
    int plotHeight = spread - valueHeight - imageHeight;
    if (plotHeight < minimumPlotHeight) {
        imageHeight -= minimumPlotHeight - plotHeight;
        plotHeight = minimumPlotHeight;
    }
    if (imageHeight < minimumImageLines * lineHeight) {
        imageHeight = minimumImageLines * lineHeight;
        // A negative height would reach the list control as "any size".
        valueHeight = std::max(0, spread - plotHeight - imageHeight);
    }
    zvkCalibrationPanelPlaces places;
    places.valueTable = zvkRect(0, 0, clientWidth, valueHeight);
    places.imageTable = zvkRect(0, valueHeight + gap, clientWidth, imageHeight);
    places.plot = zvkRect(0, valueHeight + gap + imageHeight + gap, clientWidth, plotHeight);
    return places;
}

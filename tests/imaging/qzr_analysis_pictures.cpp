/*
 * Builds grey pictures in memory and analyses them: blankRows gives the background, drawRing
 * paints glow into it, and analyseRows stores the settings before the conversion, which already
 * works with them.
 */
#include "tests/imaging/qzr_analysis_pictures.h"

#include <cmath>

GreyRows blankRows(int width, int height, std::uint8_t value)
{
    return GreyRows(static_cast<std::size_t>(height),
                    std::vector<std::uint8_t>(static_cast<std::size_t>(width), value));
}

// Both bounds are inclusive, so an inner radius of 0 fills a disc; what lies beyond the picture is
// not drawn.
void drawRing(GreyRows& rows, double x, double y, double inner, double outer, std::uint8_t value)
{
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const double distance = std::hypot(static_cast<double>(column) - x, static_cast<double>(row) - y);
            if (distance >= inner && distance <= outer)
                rows[row][column] = value;
        }
    }
}

void analyseRows(zvkQZRImage& image, const GreyRows& rows, const Analysis& analysis)
{
    image.SetCenteringMethod({analysis.centeringMethod, analysis.specifiedPoint.x, analysis.specifiedPoint.y});
    image.SetNoiseFilter(fixedNoiseFilter(analysis.noiseLevel, analysis.minimalArea));
    if (analysis.handCentre)
        image.GetAttributes().SetCentre(*analysis.handCentre, 1);
    convertDib(image, greyDib(rows));
}

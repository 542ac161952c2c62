/*
 * Converts between panel and image coordinates and works out what a drag does to the angle, the
 * sector edge or the semi-axes. The two axis mappings share one rounding and clamping step, and
 * the ellipse resize reuses the panel-to-image mapping for distances. Nothing is stored between
 * calls: the state at the press comes in as arguments.
 */
#include "views/image_panel_geometry.h"

#include "foundation/rounding.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double pi = 3.141592653589793;

// Rounded half away from zero, the upper end clamped to last; kept inside
// int so that a far-off drag position cannot overflow the conversion.
int roundedAxis(double value, int last)
{
    const double rounded = zvkRound(value);
    if (rounded >= last)
        return last;
    return static_cast<int>(std::max(rounded, static_cast<double>(std::numeric_limits<int>::min())));
}

} // namespace

int zvkPanelToImageAxis(int position, const zvkPanelExtent& extent)
{
    if (extent.client <= 1)
        return 0;
    // Last pixel maps to last pixel, hence the - 1 on both extents: position 50 with client 101
    // and image 201 gives 50 / 100 * 200 = 100.
    const double value = static_cast<double>(position) / (extent.client - 1) * (extent.image - 1);
    return roundedAxis(value, extent.image - 1);
}

int zvkImageToPanelAxis(int pixel, const zvkPanelExtent& extent)
{
    if (extent.image <= 1)
        return 0;
    const double value = static_cast<double>(pixel) / (extent.image - 1) * (extent.client - 1);
    return roundedAxis(value, extent.client - 1);
}

double zvkAngleAbout(int column, int row, int centreX, int centreY)
{
    // The arguments are swapped from the usual atan2(y, x), and the row difference is reversed
    // because rows grow downwards. A pixel straight to the right gives atan2(d, 0) = π/2, a
    // quarter turn clockwise from the top.
    return zvkNormalizeAngle(std::atan2(static_cast<double>(column - centreX), static_cast<double>(centreY - row)));
}

double zvkRoundedDistance(int column, int row, int centreX, int centreY)
{
    return zvkRound(zvkDistance(column, row, centreX, centreY));
}

int zvkWholeDegrees(double radians)
{
    return static_cast<int>(zvkRound(radians * 180 / pi));
}

zvkWholeDegreeTurn zvkTurnBetween(double angleAtPress, double angleNow)
{
    // Normalising carries a drag across the top: from 350 to 10 degrees the difference is -340,
    // which becomes a turn of 20.
    const double delta = zvkNormalizeAngle(angleNow - angleAtPress);
    zvkWholeDegreeTurn turn;
    turn.degrees = zvkWholeDegrees(delta);
    // Taken from the rounded degrees, not from delta, so both fields describe the same turn.
    turn.radians = turn.degrees * pi * (1.0 / 180);
    return turn;
}

bool zvkTakesEndEdge(double angleAtPress, double sectorStart, double sectorEnd)
{
    return std::fabs(angleAtPress - sectorEnd) <= std::fabs(angleAtPress - sectorStart);
}

// Rotates the press and the drag point into the ellipse's own axes, where u runs along the
// orientation and v across it. The change in u and v since the press, in image pixels, is then
// added to the semi-axes held at the press, so repeated calls during one drag do not accumulate.
zvkSemiaxes zvkResizedSemiaxes(const zvkEllipseResize& r, int x, int y)
{
    const double c = std::cos(r.orientation);
    const double s = std::sin(r.orientation);
    const double u0 = c * (r.pressX - r.centreX) + s * (r.pressY - r.centreY);
    const double v0 = c * (r.pressY - r.centreY) - s * (r.pressX - r.centreX);
    const double u1 = c * (x - r.centreX) + s * (y - r.centreY);
    const double v1 = c * (y - r.centreY) - s * (x - r.centreX);
    const int du = static_cast<int>(zvkRound(u1 - u0));
    const int dv = static_cast<int>(zvkRound(v1 - v0));
    // The mapping is linear and takes 0 to 0, so it converts a distance as well as a position.
    const int mappedDu = zvkPanelToImageAxis(du, r.horizontal);
    const int mappedDv = zvkPanelToImageAxis(dv, r.vertical);
    // Makes an outward drag grow the axis on either side of the centre: with u0 = -50 and u1 =
    // -60, du is -10, and the sign -1 turns it into growth.
    const auto sign = [](double v) { return v < 0 ? -1 : 1; };

    zvkSemiaxes result;
    result.a = std::fabs(u0) >= 4 ? sign(u0) * mappedDu + r.semiaxisAAtPress : r.semiaxisA;
    result.b = std::fabs(v0) >= 4 ? sign(v0) * mappedDv + r.semiaxisBAtPress : r.semiaxisB;
    // The lower limit also holds for an axis the drag leaves alone: a current value of 6 comes
    // back as 10.
    result.a = std::max(result.a, zvkSmallestDraggedSemiaxis);
    result.b = std::max(result.b, zvkSmallestDraggedSemiaxis);
    return result;
}

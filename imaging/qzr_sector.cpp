#include "imaging/qzr_sector.h"

#include <cmath>
#include <numbers>

namespace {

// Beyond this magnitude whole turns are removed at once: a turn at a time
// would take for ever on huge angles.
constexpr double stepwiseLimit = 64 * std::numbers::pi;

} // namespace

double zvkNormalizeAngle(double angle)
{
    if (std::isinf(angle))
        return std::nan("");
    if (std::fabs(angle) > stepwiseLimit)
        angle = std::fmod(angle, zvkTwoPi);
    while (angle < 0)
        angle += zvkTwoPi;
    while (angle > zvkTwoPi)
        angle -= zvkTwoPi;
    return angle;
}

zvkQZRSector::zvkQZRSector(double startAngle, double endAngle, const std::string& text)
    : start(zvkNormalizeAngle(startAngle)), end(zvkNormalizeAngle(endAngle)), description(text)
{
}

double zvkQZRSector::GetWidth() const
{
    return zvkNormalizeAngle(end - start);
}

double zvkQZRSector::GetMidAngle() const
{
    double middle = (start + end) / 2;
    if (start > end)
        middle += std::numbers::pi;
    return zvkNormalizeAngle(middle);
}

bool zvkQZRSector::Contains(double angle) const
{
    if (start <= end)
        return start <= angle && angle < end;
    return angle >= start || angle < end;
}

// Where the centre of the glow is: by the image's geometry, the glow's
// centre of gravity, the drop nearest the middle, or the middle of a
// contour; and the ellipse measured from the inner contour.
#include "imaging/qzr_image.h"

#include "foundation/rounding.h"
#include "imaging/qzr_sector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The middle of a picture, halves cut toward zero: (-1, -1) for one pixel.
zvkPoint pictureMiddle(int width, int height)
{
    // The division drops the odd pixel, so widths of 640 and 641 both give 319.
    return {width / 2 - 1, height / 2 - 1};
}

// A negative coordinate stands for the middle, and one past the edge for the last pixel: with a
// size of 640, -1 gives 319 and 700 gives 639.
int clampedSpecified(int specified, int size)
{
    if (specified < 0)
        return size / 2 - 1;
    if (specified >= size)
        return size - 1;
    return specified;
}

// The count must not be zero; the callers test for glow pixels or contour points first.
int roundedMean(double sum, double count)
{
    return static_cast<int>(zvkRound64(sum / count));
}

} // namespace

void zvkQZRImage::SetInitialCenter()
{
    const zvkQZRCenteringMethodParameters& method = m_attributes.GetCenteringMethod();
    if (method.method == zvkQZRCenteringMethodGeometricCenter) {
        m_attributes.SetCentre(pictureMiddle(GetWidth(), GetHeight()), 0);
    } else if (method.method == zvkQZRCenteringMethodSpecifiedPoint) {
        m_attributes.SetCentre(clampedSpecified(method.specifiedCenterX, GetWidth()),
                               clampedSpecified(method.specifiedCenterY, GetHeight()), 0);
    }
}

// Methods other than centre of drop take the centre of gravity, so sums must cover the same pixels
// that m_glowPixelCount counts. With no glow, or no kept fragment for the drop method, the
// picture's middle stands.
void zvkQZRImage::setProvisionalCenter(const zvkQZRCoordinateSums& sums)
{
    const int method = m_attributes.GetCenteringMethod().method;
    const zvkPoint middle = pictureMiddle(GetWidth(), GetHeight());
    zvkPoint centre = middle;
    if (method == zvkQZRCenteringMethodCenterOfDrop) {
        // The drop nearest the middle; of equal distances the lower label.
        double nearest = std::numeric_limits<double>::infinity();
        for (const std::shared_ptr<zvkQZRFragment>& fragment : m_keptFragments) {
            const auto count = static_cast<std::int64_t>(fragment->pixelCount);
            // This mean is cut, not rounded like the centre of gravity: a sum of 1007 over 10
            // pixels gives 100. The fragment must have at least one pixel, or the division fails.
            const zvkPoint dropCentre(static_cast<int>(fragment->sumX / count),
                                      static_cast<int>(fragment->sumY / count));
            const double distance = zvkDistance(dropCentre.x, dropCentre.y, middle.x, middle.y);
            if (distance < nearest) {
                nearest = distance;
                centre = dropCentre;
            }
        }
    } else if (m_glowPixelCount > 0) {
        const double count = m_glowPixelCount;
        centre = {roundedMean(static_cast<double>(sums.x), count), roundedMean(static_cast<double>(sums.y), count)};
    }
    m_attributes.SetCentre(centre, 0);
}

bool zvkQZRImage::SetCenterFromContour(const std::vector<zvkPoint>& contour)
{
    if (contour.empty())
        return false;
    std::int64_t sumX = 0;
    std::int64_t sumY = 0;
    zvkQZRBox box{contour.front().x, contour.front().y, contour.front().x, contour.front().y};
    for (const zvkPoint& point : contour) {
        sumX += point.x;
        sumY += point.y;
        box.left = std::min(box.left, point.x);
        box.top = std::min(box.top, point.y);
        box.right = std::max(box.right, point.x);
        box.bottom = std::max(box.bottom, point.y);
    }
    const auto n = static_cast<double>(contour.size());
    const zvkPoint mean(roundedMean(static_cast<double>(sumX), n), roundedMean(static_cast<double>(sumY), n));
    zvkPoint centre = mean;
    if (m_attributes.GetCenteringMethod().method == zvkQZRCenteringMethodByInnerContour) {
        // The middle of the contour's box when the contour lies more evenly
        // about it than about the mean point.
        const zvkPoint boxMiddle(static_cast<int>(zvkRound64((static_cast<double>(box.left) + box.right) * 0.5)),
                                 static_cast<int>(zvkRound64((static_cast<double>(box.top) + box.bottom) * 0.5)));
        // MeasureContourAxes reads m_innerContour, not the contour passed in, so the comparison is
        // meaningful only when the two are the same. With an ellipse placed by hand it writes
        // nothing: both values stay 0, the strict test fails and the mean point is used.
        double meanAsymmetry = 0;
        double boxAsymmetry = 0;
        MeasureContourAxes(mean.x, mean.y, nullptr, nullptr, &meanAsymmetry);
        MeasureContourAxes(boxMiddle.x, boxMiddle.y, nullptr, nullptr, &boxAsymmetry);
        if (boxAsymmetry < meanAsymmetry)
            centre = boxMiddle;
    }
    m_attributes.SetCentre(centre, 0);
    return true;
}

// For each of four directions, finds the contour point whose bearing from (x, y) is closest and
// takes its distance as the half-axis on that side.
void zvkQZRImage::MeasureContourAxes(int x, int y, int* across, int* along, double* asymmetry) const
{
    if (m_attributes.IsEllipseByHand() || m_innerContour.empty())
        return;
    constexpr double pi = std::numbers::pi;
    const double theta = m_attributes.GetAngle();
    // Along the orientation, against it, and the two across it.
    const std::array<double, 4> directions = {theta, theta + pi, theta + 3 * pi / 2, theta + pi / 2};
    std::array<double, 4> best;
    // Starting at infinity makes the first contour point the nearest for all four directions, so
    // no entry of nearest is read unset.
    best.fill(std::numeric_limits<double>::infinity());
    std::array<zvkPoint, 4> nearest;
    for (const zvkPoint& point : m_innerContour) {
        // Zero points up the picture and angles grow clockwise, since y grows downward: a point
        // straight above gives 0, one to the right pi / 2.
        const double angle = std::atan2(point.x - x, -(point.y - y));
        for (std::size_t d = 0; d < directions.size(); ++d) {
            double offset = zvkNormalizeAngle(angle - directions[d]);
            // Folds the difference into 0 to pi, so that both sides of a direction count alike:
            // 6.1 becomes about 0.18.
            if (offset > pi)
                offset = zvkTwoPi - offset;
            if (offset < best[d]) {
                best[d] = offset;
                nearest[d] = point;
            }
        }
    }
    std::array<double, 4> distance;
    for (std::size_t d = 0; d < directions.size(); ++d)
        distance[d] = zvkDistance(x, y, nearest[d].x, nearest[d].y);
    const auto alongAxis = static_cast<int>(zvkRound64(std::min(distance[0], distance[1])));
    const auto acrossAxis = static_cast<int>(zvkRound64(std::min(distance[2], distance[3])));
    if (across)
        *across = acrossAxis;
    if (along)
        *along = alongAxis;
    // Adds up how far the longer side of each pair exceeds the shorter: 50 and 60 along with 40
    // and 40 across give 10. The axes are already rounded, so an even contour can land slightly
    // off 0.
    if (asymmetry)
        *asymmetry = (distance[3] + distance[2] - 2 * acrossAxis) + (distance[1] + distance[0] - 2 * alongAxis);
}

void zvkQZRImage::FitEllipse()
{
    // Tested here as well, because MeasureContourAxes would return without writing and semi-axes
    // of 0 would replace the stored ones.
    if (m_attributes.IsEllipseByHand() || m_innerContour.empty())
        return;
    int across = 0;
    int along = 0;
    const zvkPoint& centre = m_attributes.GetCentre();
    MeasureContourAxes(centre.x, centre.y, &across, &along, nullptr);
    m_attributes.SetEllipseSemiaxes(across, along, 0);
}

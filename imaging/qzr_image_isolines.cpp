// The isoline walk: a fan of 4 × width rays from the centre, each walked
// pixel by pixel over the glow image from where it leaves the glow's
// bounding rectangle back to the centre, offering every pixel to the noise
// isoline, the mean isoline and the isoline of the ray's sector.
#include "imaging/qzr_image.h"

#include "foundation/rounding.h"
#include "imaging/numeric_geometry.h"
#include "imaging/qzr_ray_fan.h"
#include "imaging/qzr_sector_lookup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// A pixel of a ray above the lowest level of its records, in the order
// visited.
struct RayPixel {
    zvkPoint point;
    int value;
};

// What one ray counts for one record: of its pixels above the level, the
// nearest and the farthest by whole distance from the centre (the integer
// part of the Euclidean distance). Distances are whole and both tests
// strict, so of equal distances the pixel visited first stays.
struct RayCount {
    int innerDistance = 0;
    zvkPoint inner;
    int outerDistance = 0;
    zvkPoint outer;

    void Store(zvkQZRIsoline& record, std::int32_t entry) const
    {
        record.StoreRay(static_cast<std::uint32_t>(entry), innerDistance, inner, outerDistance, outer);
    }
};

// The first or end ray of a sector's angle: the integer part of N · a / 2π.
std::uint16_t rayOfAngle(double angle, std::uint16_t fanSize)
{
    const double ray = fanSize * angle / zvkTwoPi;
    return ray >= 0 && ray <= 65535 ? static_cast<std::uint16_t>(ray) : 0;
}

// The integer part of the glow's mean, one lower when all glow has one value
// so that all of it is counted.
std::uint8_t meanIsolineLevel(const zvkQZRImageHistogram& glowHistogram)
{
    auto level = static_cast<std::uint8_t>(static_cast<int>(glowHistogram.GetMean()));
    if (glowHistogram.GetRMSDeviation() == 0)
        --level;
    return level;
}

class RayWalk {
public:
    // area: a rectangle of the picture.
    RayWalk(const zvkImage& glow, const zvkPoint& centre, const zvkQZRBox& area, int lowestLevel)
        : m_centre(centre), m_area(area), m_lowestLevel(lowestLevel), m_stride(glow.GetStride()),
          m_top(glow.GetBits() + static_cast<std::ptrdiff_t>(glow.GetHeight() - 1) * glow.GetStride()),
          m_pixels(static_cast<std::size_t>(std::max(area.right - area.left, area.bottom - area.top)) + 1)
    {
        const std::int64_t farX = std::max(std::abs(std::int64_t{area.left} - centre.x),
                                           std::abs(std::int64_t{area.right} - centre.x));
        const std::int64_t farY = std::max(std::abs(std::int64_t{area.top} - centre.y),
                                           std::abs(std::int64_t{area.bottom} - centre.y));
        m_exactSquares = farX * farX + farY * farY < (std::int64_t{1} << 52);
        m_centreInArea =
            area.left <= centre.x && centre.x <= area.right && area.top <= centre.y && centre.y <= area.bottom;
        if (m_centreInArea)
            m_nearestSquared = nearestSquaredAboveLowest();
    }

    // Walks the pixels of the segment from the centre to the far end that
    // lie in the area, from its far end inwards, and keeps those above the
    // lowest level. False when none of the segment lies in the area.
    bool Walk(int farX, int farY)
    {
        m_count = 0;
        int startX = 0;
        int startY = 0;
        int endX = 0;
        int endY = 0;
        if (!zvkClipLine(m_centre.x, m_centre.y, farX, farY, m_area.left, m_area.top, m_area.right, m_area.bottom,
                         &startX, &startY, &endX, &endY))
            return false;
        // Both ends lie on the segment from the centre, and the walk steps
        // each coordinate towards the centre without passing it: every pixel
        // is nearer than the one before.
        m_approaching = between(startX, endX, m_centre.x) && between(startY, endY, m_centre.y);
        const std::int64_t spanX = std::abs(std::int64_t{startX} - endX);
        const std::int64_t spanY = std::abs(std::int64_t{startY} - endY);
        // A segment in the area from a centre in the area starts at it.
        const bool fromCentre = m_centreInArea && startX == m_centre.x && startY == m_centre.y;
        if (spanX >= spanY)
            line<true>(endX, endY, startX, startY, fromCentre ? pixelsOutsideDarkMiddle(spanX, spanY) : spanX + 1);
        else
            line<false>(endY, endX, startY, startX, fromCentre ? pixelsOutsideDarkMiddle(spanY, spanX) : spanY + 1);
        return true;
    }

    // False when no pixel of the last walk is above the level.
    bool Count(int level, RayCount& count) const
    {
        return m_approaching ? countApproaching(level, count) : countAnyOrder(level, count);
    }

private:
    // The smallest squared distance from the centre of a pixel of the area
    // above the lowest level; -1 when there is none. Rows are taken outwards
    // from the centre's and each row outwards from its column, so only the
    // dark middle round the centre is read.
    std::int64_t nearestSquaredAboveLowest() const
    {
        std::int64_t best = -1;
        const auto improves = [&best](std::int64_t squared) { return best < 0 || squared < best; };
        const auto scanRow = [&](int y) {
            const std::int64_t dy = std::int64_t{y} - m_centre.y;
            const std::uint8_t* row = m_top - static_cast<std::ptrdiff_t>(y) * m_stride;
            for (int x = m_centre.x; x <= m_area.right; ++x) {
                const std::int64_t dx = std::int64_t{x} - m_centre.x;
                if (!improves(dx * dx + dy * dy))
                    break;
                if (row[x] > m_lowestLevel) {
                    best = dx * dx + dy * dy;
                    break;
                }
            }
            for (int x = m_centre.x - 1; x >= m_area.left; --x) {
                const std::int64_t dx = std::int64_t{x} - m_centre.x;
                if (!improves(dx * dx + dy * dy))
                    break;
                if (row[x] > m_lowestLevel) {
                    best = dx * dx + dy * dy;
                    break;
                }
            }
        };
        for (int d = 0; m_centre.y - d >= m_area.top || m_centre.y + d <= m_area.bottom; ++d) {
            if (!improves(std::int64_t{d} * d))
                break;
            if (m_centre.y - d >= m_area.top)
                scanRow(m_centre.y - d);
            if (d > 0 && m_centre.y + d <= m_area.bottom)
                scanRow(m_centre.y + d);
        }
        return best;
    }

    // How many pixels of a line from its far end to the centre, major and
    // minor spans given, can hold one above the lowest level: those nearer
    // than the nearest such pixel of the area cannot, and a walk to the
    // centre only comes nearer. The estimate of where they begin is checked
    // on the pixel the walk would visit there, so the count never leaves out
    // a pixel that could count.
    std::int64_t pixelsOutsideDarkMiddle(std::int64_t majorSpan, std::int64_t minorSpan) const
    {
        const std::int64_t all = majorSpan + 1;
        // No pixel of the area counts.
        if (m_nearestSquared < 0)
            return 0;
        if (majorSpan == 0)
            return all;
        // Pixels lie within half a pixel of the line across it.
        const double slope = static_cast<double>(minorSpan) / static_cast<double>(majorSpan);
        const double reach = (std::sqrt(static_cast<double>(m_nearestSquared)) - 0.5) / std::sqrt(1 + slope * slope);
        const std::int64_t darkSteps = std::min(static_cast<std::int64_t>(reach) - 1, majorSpan);
        if (darkSteps < 1)
            return all;
        const std::int64_t step = majorSpan - darkSteps;
        // The minor steps taken by then, as the decision value takes them.
        const std::int64_t minorSteps = (2 * minorSpan * step + majorSpan) / (2 * majorSpan);
        const std::int64_t minorLeft = minorSpan - minorSteps;
        return darkSteps * darkSteps + minorLeft * minorLeft < m_nearestSquared ? step : all;
    }

    static bool between(int value, int from, int to)
    {
        return from <= to ? from <= value && value <= to : to <= value && value <= from;
    }

    std::int64_t squaredDistance(const zvkPoint& point) const
    {
        const std::int64_t a = std::int64_t{point.x} - m_centre.x;
        const std::int64_t b = std::int64_t{point.y} - m_centre.y;
        return a * a + b * b;
    }

    // The integer part of the distance whose square is given.
    static int wholeDistance(std::int64_t squared)
    {
        return static_cast<int>(std::sqrt(static_cast<double>(squared)));
    }

    // Whether the whole distance of the square is at least the distance:
    // while the squares stay below 2^52 the roots of whole numbers are
    // exact, and it is so exactly when the square is at least distance².
    bool atLeast(std::int64_t squared, int distance) const
    {
        return m_exactSquares ? squared >= std::int64_t{distance} * distance : wholeDistance(squared) >= distance;
    }

    // Every pixel nearer than the one before: the first pixel above the
    // level is the farthest, the last the nearest, and the nearest whole
    // distance begins at the first pixel that is nearer than one more.
    bool countApproaching(int level, RayCount& count) const
    {
        const RayPixel* pixels = m_pixels.data();
        std::size_t first = 0;
        while (first < m_count && pixels[first].value <= level)
            ++first;
        if (first == m_count)
            return false;
        std::size_t last = m_count - 1;
        while (pixels[last].value <= level)
            --last;
        count.outer = pixels[first].point;
        count.outerDistance = wholeDistance(squaredDistance(count.outer));
        count.inner = pixels[last].point;
        count.innerDistance = wholeDistance(squaredDistance(count.inner));
        for (std::size_t i = last; i-- > first;) {
            if (atLeast(squaredDistance(pixels[i].point), count.innerDistance + 1))
                break;
            if (pixels[i].value > level)
                count.inner = pixels[i].point;
        }
        return true;
    }

    // The pixels offered one by one.
    bool countAnyOrder(int level, RayCount& count) const
    {
        count.innerDistance = INT_MAX;
        count.outerDistance = -1;
        for (std::size_t i = 0; i < m_count; ++i) {
            const RayPixel& pixel = m_pixels[i];
            if (pixel.value <= level)
                continue;
            const int distance = wholeDistance(squaredDistance(pixel.point));
            if (distance < count.innerDistance) {
                count.innerDistance = distance;
                count.inner = pixel.point;
            }
            if (distance > count.outerDistance) {
                count.outerDistance = distance;
                count.outer = pixel.point;
            }
        }
        return count.outerDistance >= 0;
    }

    // The digital straight line from (major, minor) to (toMajor, toMinor),
    // both included: one pixel per step along the major axis (x on a tie),
    // the minor axis following by the integer decision value.
    // Only the first pixels of the line are visited.
    template <bool alongX> void line(int major, int minor, int toMajor, int toMinor, std::int64_t pixels)
    {
        m_count = 0;
        if (pixels == 0)
            return;
        const int majorStep = toMajor >= major ? 1 : -1;
        const int minorStep = toMinor >= minor ? 1 : -1;
        const std::int64_t majorSpan = std::abs(std::int64_t{toMajor} - major);
        const std::int64_t minorSpan = std::abs(std::int64_t{toMinor} - minor);
        // Rows are stored bottom-up: a step down the picture is a step back.
        const std::ptrdiff_t rowStep = -static_cast<std::ptrdiff_t>(m_stride);
        const std::ptrdiff_t majorPixelStep = alongX ? majorStep : majorStep * rowStep;
        const std::ptrdiff_t bothPixelStep = majorPixelStep + (alongX ? minorStep * rowStep : minorStep);
        const std::uint8_t* pixel = m_top + static_cast<std::ptrdiff_t>(alongX ? minor : major) * rowStep +
                                    (alongX ? major : minor);
        std::int64_t decision = 2 * minorSpan - majorSpan;
        const std::int64_t withMinorStep = 2 * minorSpan - 2 * majorSpan;
        const std::int64_t withoutMinorStep = 2 * minorSpan;
        const int lowest = m_lowestLevel;
        RayPixel* const kept = m_pixels.data();
        std::size_t count = 0;
        for (std::int64_t left = pixels - 1;; --left) {
            const int value = *pixel;
            if (value > lowest)
                kept[count++] = {alongX ? zvkPoint(major, minor) : zvkPoint(minor, major), value};
            if (left == 0)
                break;
            // Shallow and steep lines keep to a pattern that the branch
            // predictor learns; masks in place of the branch would make every
            // step wait for the last.
            if (decision >= 0) {
                decision += withMinorStep;
                pixel += bothPixelStep;
                minor += minorStep;
            } else {
                decision += withoutMinorStep;
                pixel += majorPixelStep;
            }
            major += majorStep;
        }
        m_count = count;
    }

    zvkPoint m_centre;
    zvkQZRBox m_area;
    int m_lowestLevel;
    int m_stride;
    const std::uint8_t* m_top;
    bool m_exactSquares = true;
    bool m_centreInArea = false;
    // With the centre in the area: of the pixels of the area above the
    // lowest level, the smallest squared distance from the centre; -1 when
    // there is none.
    std::int64_t m_nearestSquared = -1;
    // The kept pixels of the last walk: as many as a segment in the area
    // can have.
    std::vector<RayPixel> m_pixels;
    std::size_t m_count = 0;
    bool m_approaching = false;
};

} // namespace

void zvkQZRImage::ComputeIsolines(const void* optionalValues, const zvkQZRParameterOptions& options,
                                  const zvkQZRSectorSet& sectorScheme)
{
    if (IsEmpty())
        return;
    const auto fanSize = static_cast<std::uint16_t>(4 * GetWidth());
    const zvkPoint centre = m_attributes.GetCentre();
    m_noiseIsoline.Init(static_cast<std::uint8_t>(GetNoiseLevel()), 0, fanSize, fanSize, centre.x, centre.y);
    const std::uint8_t level = meanIsolineLevel(m_glowHistogram);
    m_meanIsoline.Init(level, 0, fanSize, fanSize, centre.x, centre.y);
    const std::size_t sectorCount = std::min<std::size_t>(sectorScheme.GetCount(), m_sectorResults.size());
    for (std::size_t i = 0; i < sectorCount; ++i) {
        zvkQZRSectorResult& result = m_sectorResults[i];
        result.isoline.Init(level, rayOfAngle(result.startAngle, fanSize), rayOfAngle(result.endAngle, fanSize),
                            fanSize, centre.x, centre.y);
    }

    walkIsolineRays(sectorScheme, sectorCount);

    m_noiseIsoline.ComputeShape(optionalValues, options);
    m_meanIsoline.ComputeShape(optionalValues, options);
    for (std::size_t i = 0; i < sectorCount; ++i)
        m_sectorResults[i].isoline.ComputeShape(optionalValues, options);
}

void zvkQZRImage::walkIsolineRays(const zvkQZRSectorSet& sectorScheme, std::size_t sectorCount)
{
    const int width = GetWidth();
    const int height = GetHeight();
    if (m_glowImage.GetWidth() != width || m_glowImage.GetHeight() != height || m_glowImage.GetBitCount() != 8)
        return;
    // The glow's bounding rectangle, which lies in the picture.
    const zvkQZRBox area{std::max(m_minRectangle.left, 0), std::max(m_minRectangle.top, 0),
                         std::min(m_minRectangle.right, width - 1), std::min(m_minRectangle.bottom, height - 1)};
    if (area.left > area.right || area.top > area.bottom)
        return;
    const double rayLength = std::sqrt(static_cast<double>(width) * width + static_cast<double>(height) * height) + 10;
    // No ray reaches a picture that far from the centre; this also keeps
    // the far ends within the integers.
    const zvkPoint centre = m_attributes.GetCentre();
    const double reach = rayLength + 1;
    if (centre.x < -reach || centre.x > width + reach || centre.y < -reach || centre.y > height + reach)
        return;

    const std::uint32_t fanSize = m_meanIsoline.GetFanSize();
    const std::shared_ptr<const zvkQZRRayFan> fan = zvkQZRRayFan::ForSize(fanSize);
    const int noiseLevel = m_noiseIsoline.GetLevel();
    const int meanLevel = m_meanIsoline.GetLevel();
    RayWalk walk(m_glowImage, centre, area, std::min(noiseLevel, meanLevel));
    const zvkQZRSectorLookup sectors(sectorScheme);
    RayCount count;
    for (std::uint32_t k = 0; k < fanSize; ++k) {
        const int farX = centre.x + static_cast<int>(zvkRound64(rayLength * fan->Sin(k)));
        const int farY = centre.y - static_cast<int>(zvkRound64(rayLength * fan->Cos(k)));
        if (!walk.Walk(farX, farY))
            continue;
        if (walk.Count(noiseLevel, count))
            count.Store(m_noiseIsoline, static_cast<std::int32_t>(k));
        if (!walk.Count(meanLevel, count))
            continue;
        count.Store(m_meanIsoline, static_cast<std::int32_t>(k));
        if (sectorCount == 0)
            continue;
        // A sector's isoline has the mean isoline's level: the ray counts
        // the same pixels for it.
        // The ray's angle lies in [0, 2π) already.
        const std::int32_t s = sectors.Find(zvkQZRRayFan::Angle(k, fanSize));
        if (s < 0 || static_cast<std::size_t>(s) >= sectorCount)
            continue;
        zvkQZRIsoline& sectorIsoline = m_sectorResults[static_cast<std::size_t>(s)].isoline;
        const std::int32_t entry = sectorIsoline.GetEntry(k);
        if (entry >= 0)
            count.Store(sectorIsoline, entry);
    }
}

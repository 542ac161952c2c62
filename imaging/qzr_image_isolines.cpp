// The isoline walk: a fan of 4 × width rays from the centre, each walked
// pixel by pixel over the glow image from where it leaves the glow's
// bounding rectangle back to the centre, offering every pixel to the noise
// isoline, the mean isoline and the isoline of the ray's sector.
#include "imaging/qzr_image.h"

#include "foundation/rounding.h"
#include "imaging/numeric_geometry.h"
#include "imaging/qzr_ray_fan.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// A pixel of a ray above the lowest level of its records, in the order
// visited, with its squared distance from the centre.
struct RayPixel {
    std::int64_t squaredDistance;
    zvkPoint point;
    int value;
};

// Whole distances: the integer part of the Euclidean distance, which grows
// with the squared distance.
int wholeDistance(std::int64_t squaredDistance)
{
    return static_cast<int>(std::sqrt(static_cast<double>(squaredDistance)));
}

// What one ray counts for one record: the first visited of the pixels above
// the level that are nearest, and of those that are farthest, by whole
// distance. Found from the extreme squared distances, so that a ray takes
// two roots and not one per pixel.
struct RayCount {
    int innerDistance = 0;
    zvkPoint inner;
    int outerDistance = 0;
    zvkPoint outer;

    // False when no pixel is above the level. exactSquares: every squared
    // distance is below 2^52, where the whole distance of n is at least d
    // exactly when n is at least d².
    bool Find(const RayPixel* pixels, std::size_t count, int level, bool exactSquares)
    {
        std::int64_t nearest = INT64_MAX;
        std::int64_t farthest = -1;
        for (std::size_t i = 0; i < count; ++i) {
            if (pixels[i].value <= level)
                continue;
            nearest = std::min(nearest, pixels[i].squaredDistance);
            farthest = std::max(farthest, pixels[i].squaredDistance);
        }
        if (farthest < 0)
            return false;
        innerDistance = wholeDistance(nearest);
        outerDistance = wholeDistance(farthest);
        const auto atLeast = [exactSquares](std::int64_t squared, int distance) {
            return exactSquares ? squared >= std::int64_t{distance} * distance : wholeDistance(squared) >= distance;
        };
        bool innerFound = false;
        bool outerFound = false;
        for (std::size_t i = 0; i < count && !(innerFound && outerFound); ++i) {
            if (pixels[i].value <= level)
                continue;
            if (!innerFound && !atLeast(pixels[i].squaredDistance, innerDistance + 1)) {
                inner = pixels[i].point;
                innerFound = true;
            }
            if (!outerFound && atLeast(pixels[i].squaredDistance, outerDistance)) {
                outer = pixels[i].point;
                outerFound = true;
            }
        }
        return true;
    }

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
    }

    bool ExactSquares() const { return m_exactSquares; }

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
        if (std::abs(startX - endX) >= std::abs(startY - endY))
            line<true>(endX, endY, startX, startY);
        else
            line<false>(endY, endX, startY, startX);
        return true;
    }

    const RayPixel* Pixels() const { return m_pixels.data(); }
    std::size_t Count() const { return m_count; }

private:
    // The digital straight line from (major, minor) to (toMajor, toMinor),
    // both included: one pixel per step along the major axis (x on a tie),
    // the minor axis following by the integer decision value.
    template <bool alongX> void line(int major, int minor, int toMajor, int toMinor)
    {
        const int majorStep = toMajor >= major ? 1 : -1;
        const int minorStep = toMinor >= minor ? 1 : -1;
        const std::int64_t majorSpan = std::abs(std::int64_t{toMajor} - major);
        const std::int64_t minorSpan = std::abs(std::int64_t{toMinor} - minor);
        // Rows are stored bottom-up: a step down the picture is a step back.
        const std::ptrdiff_t rowStep = -static_cast<std::ptrdiff_t>(m_stride);
        const std::ptrdiff_t majorPixelStep = alongX ? majorStep : majorStep * rowStep;
        const std::ptrdiff_t bothPixelStep = majorPixelStep + (alongX ? minorStep * rowStep : minorStep);
        const int x = alongX ? major : minor;
        const int y = alongX ? minor : major;
        const std::uint8_t* pixel = m_top + static_cast<std::ptrdiff_t>(y) * rowStep + x;
        std::int64_t decision = 2 * minorSpan - majorSpan;
        const std::int64_t withMinorStep = 2 * minorSpan - 2 * majorSpan;
        const std::int64_t withoutMinorStep = 2 * minorSpan;
        const int centreMajor = alongX ? m_centre.x : m_centre.y;
        const int centreMinor = alongX ? m_centre.y : m_centre.x;
        const int lowest = m_lowestLevel;
        RayPixel* const kept = m_pixels.data();
        std::size_t count = 0;
        for (std::int64_t step = 0;; ++step) {
            const int value = *pixel;
            if (value > lowest) {
                const std::int64_t a = major - centreMajor;
                const std::int64_t b = minor - centreMinor;
                kept[count++] = {a * a + b * b, alongX ? zvkPoint(major, minor) : zvkPoint(minor, major), value};
            }
            if (step == majorSpan)
                break;
            // Shallow and steep lines keep to a pattern that the branch
            // predictor learns; masks in place of the branch make every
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
    // As many as a segment in the area can have.
    std::vector<RayPixel> m_pixels;
    std::size_t m_count = 0;
};

} // namespace

void zvkQZRImage::ComputeIsolines(const void* optionalValues, const zvkQZRParameterOptions& options,
                                  const zvkQZRSectorSet& sectorScheme)
{
    if (IsEmpty())
        return;
    const int width = GetWidth();
    const auto fanSize = static_cast<std::uint16_t>(4 * width);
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
    // Sector isolines share the mean isoline's level.
    const int noiseLevel = m_noiseIsoline.GetLevel();
    const int meanLevel = m_meanIsoline.GetLevel();
    RayWalk walk(m_glowImage, centre, area, std::min(noiseLevel, meanLevel));
    RayCount count;
    for (std::uint32_t k = 0; k < fanSize; ++k) {
        const int farX = centre.x + static_cast<int>(zvkRound64(rayLength * fan->Sin(k)));
        const int farY = centre.y - static_cast<int>(zvkRound64(rayLength * fan->Cos(k)));
        if (!walk.Walk(farX, farY))
            continue;
        const RayPixel* pixels = walk.Pixels();
        const std::size_t pixelCount = walk.Count();
        if (count.Find(pixels, pixelCount, noiseLevel, walk.ExactSquares()))
            count.Store(m_noiseIsoline, static_cast<std::int32_t>(k));
        if (count.Find(pixels, pixelCount, meanLevel, walk.ExactSquares()))
            count.Store(m_meanIsoline, static_cast<std::int32_t>(k));
        if (sectorCount == 0)
            continue;
        const std::int32_t s = sectorScheme.FindSector(zvkQZRRayFan::Angle(k, fanSize));
        if (s < 0 || static_cast<std::size_t>(s) >= sectorCount)
            continue;
        zvkQZRIsoline& sectorIsoline = m_sectorResults[static_cast<std::size_t>(s)].isoline;
        const std::int32_t entry = sectorIsoline.GetEntry(k);
        if (entry >= 0 && count.Find(pixels, pixelCount, sectorIsoline.GetLevel(), walk.ExactSquares()))
            count.Store(sectorIsoline, entry);
    }
}

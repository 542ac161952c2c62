// The isoline walk: a fan of 4 × width rays from the centre, each walked
// pixel by pixel over the glow image from where it leaves the glow's
// bounding rectangle back to the centre, offering every pixel to the noise
// isoline, the mean isoline and the isoline of the ray's sector. Of the
// pixels offered only the farthest and the nearest above a level count, so
// where the ray nears the centre pixel by pixel it is walked from both ends
// up to them.
#include "imaging/qzr_image.h"

#include "foundation/rounding.h"
#include "imaging/numeric_geometry.h"
#include "imaging/qzr_ray_fan.h"
#include "imaging/qzr_sector_lookup.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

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

// A pixel of a digital straight line: one step along the major axis per
// pixel, the minor axis following. After i major steps the line has taken
// c = (2m·i + M) / (2M) minor ones (M and m the major and minor spans),
// which is what the decision value 2m − M, growing by 2m and shrinking by 2M
// at each minor step, gives; the remainder (2m·i + M) mod 2M tells the next
// minor step in either direction, so the line can be entered anywhere and
// walked both ways.
struct LinePoint {
    int major;
    int minor;
    const std::uint8_t* pixel;
    std::int64_t remainder;
};

class RayWalk {
public:
    static constexpr int levelCount = 2;

    // area: a rectangle of the picture. A pixel counts for a level when its
    // value is above it.
    RayWalk(const zvkImage& glow, const zvkPoint& centre, const zvkQZRBox& area,
            const std::array<int, levelCount>& levels)
        : m_centre(centre),
          m_area(area),
          m_levels(levels),
          m_lowestLevel(std::min(levels[0], levels[1])),
          m_stride(glow.GetStride()),
          m_top(glow.GetBits() + static_cast<std::ptrdiff_t>(glow.GetHeight() - 1) * glow.GetStride())
    {
        const std::int64_t farX = std::max(std::abs(std::int64_t{area.left} - centre.x),
                                           std::abs(std::int64_t{area.right} - centre.x));
        const std::int64_t farY = std::max(std::abs(std::int64_t{area.top} - centre.y),
                                           std::abs(std::int64_t{area.bottom} - centre.y));
        m_exactSquares = farX * farX + farY * farY < (std::int64_t{1} << 52);
        m_centreInArea = area.left <= centre.x && centre.x <= area.right && area.top <= centre.y &&
            centre.y <= area.bottom;
        if (m_centreInArea)
            m_nearestSquared = nearestSquaredAboveLowest();
    }

    // Walks the pixels of the segment from the centre to the far end that
    // lie in the area, from its far end inwards, and finds for each level
    // what the ray counts. False when none of the segment lies in the area.
    bool Walk(int farX, int farY)
    {
        m_found = {};
        int startX = 0;
        int startY = 0;
        int endX = 0;
        int endY = 0;
        if (!zvkClipLine(m_centre.x, m_centre.y, farX, farY, m_area.left, m_area.top, m_area.right, m_area.bottom,
                         &startX, &startY, &endX, &endY))
            return false;
        const std::int64_t spanX = std::abs(std::int64_t{startX} - endX);
        const std::int64_t spanY = std::abs(std::int64_t{startY} - endY);
        // A segment in the area from a centre in the area starts at it.
        const bool fromCentre = m_centreInArea && startX == m_centre.x && startY == m_centre.y;
        if (spanX >= spanY)
            setLine<true>(endX, endY, startX, startY, fromCentre ? pixelsOutsideDarkMiddle(spanX, spanY) : spanX + 1);
        else
            setLine<false>(endY, endX, startY, startX, fromCentre ? pixelsOutsideDarkMiddle(spanY, spanX) : spanY + 1);
        // Both ends lie on the segment from the centre, and the walk steps
        // each coordinate towards the centre without passing it: every pixel
        // is nearer than the one before.
        if (between(startX, endX, m_centre.x) && between(startY, endY, m_centre.y))
            findApproaching();
        else
            findAnyOrder();
        return true;
    }

    // What the last walk counted for level i; false when no pixel of it is
    // above the level.
    bool Count(int i, RayCount& count) const
    {
        if (!m_found[static_cast<std::size_t>(i)])
            return false;
        count = m_counts[static_cast<std::size_t>(i)];
        return true;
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
    static int wholeDistance(std::int64_t squared) { return static_cast<int>(std::sqrt(static_cast<double>(squared))); }

    // Whether the whole distance of the square is at least the distance:
    // while the squares stay below 2^52 the roots of whole numbers are
    // exact, and it is so exactly when the square is at least distance².
    bool atLeast(std::int64_t squared, int distance) const
    {
        return m_exactSquares ? squared >= std::int64_t{distance} * distance : wholeDistance(squared) >= distance;
    }

    // The digital straight line from (major, minor) to (toMajor, toMinor),
    // both included (x the major axis on a tie), of which the first pixels
    // are walked.
    template <bool alongX>
    void setLine(int major, int minor, int toMajor, int toMinor, std::int64_t pixels)
    {
        m_alongX = alongX;
        m_pixels = pixels;
        m_majorStep = toMajor >= major ? 1 : -1;
        m_minorStep = toMinor >= minor ? 1 : -1;
        m_twiceMajorSpan = 2 * std::abs(std::int64_t{toMajor} - major);
        m_twiceMinorSpan = 2 * std::abs(std::int64_t{toMinor} - minor);
        // Rows are stored bottom-up: a step down the picture is a step back.
        const std::ptrdiff_t rowStep = -static_cast<std::ptrdiff_t>(m_stride);
        m_majorPixelStep = alongX ? m_majorStep : m_majorStep * rowStep;
        m_bothPixelStep = m_majorPixelStep + (alongX ? m_minorStep * rowStep : m_minorStep);
        const std::uint8_t* pixel = m_top + static_cast<std::ptrdiff_t>(alongX ? minor : major) * rowStep +
            (alongX ? major : minor);
        m_first = {major, minor, pixel, m_twiceMajorSpan / 2};
    }

    zvkPoint pointOf(const LinePoint& at) const
    {
        return m_alongX ? zvkPoint(at.major, at.minor) : zvkPoint(at.minor, at.major);
    }

    // The shallow or steep pattern of the minor steps is one the branch
    // predictor learns; masks in place of the branch would make every step
    // wait for the last.
    void forward(LinePoint& at) const
    {
        at.remainder += m_twiceMinorSpan;
        if (at.remainder >= m_twiceMajorSpan) {
            at.remainder -= m_twiceMajorSpan;
            at.pixel += m_bothPixelStep;
            at.minor += m_minorStep;
        } else {
            at.pixel += m_majorPixelStep;
        }
        at.major += m_majorStep;
    }

    void back(LinePoint& at) const
    {
        at.remainder -= m_twiceMinorSpan;
        if (at.remainder < 0) {
            at.remainder += m_twiceMajorSpan;
            at.pixel -= m_bothPixelStep;
            at.minor -= m_minorStep;
        } else {
            at.pixel -= m_majorPixelStep;
        }
        at.major -= m_majorStep;
    }

    // The pixel after i steps.
    LinePoint pointAt(std::int64_t i) const
    {
        if (m_twiceMajorSpan == 0)
            return m_first;
        const std::int64_t numerator = m_twiceMinorSpan * i + m_twiceMajorSpan / 2;
        const std::int64_t minorSteps = numerator / m_twiceMajorSpan;
        return {m_first.major + static_cast<int>(i) * m_majorStep,
                m_first.minor + static_cast<int>(minorSteps) * m_minorStep,
                m_first.pixel + static_cast<std::ptrdiff_t>(i) * m_majorPixelStep +
                    static_cast<std::ptrdiff_t>(minorSteps) * (m_bothPixelStep - m_majorPixelStep),
                numerator % m_twiceMajorSpan};
    }

    // Every pixel nearer than the one before: for a level, the first pixel
    // above it is the farthest and the last the nearest. Only the pixels
    // outside the glow band are walked: inwards from the far end to the
    // first pixel above each level, and outwards from the near end to the
    // last. The nearest whole distance begins at the first pixel that is
    // nearer than one more, so the walk out from the last goes on until the
    // distance grows by one.
    void findApproaching()
    {
        if (m_pixels == 0)
            return;
        // The levels from the lower to the higher: the lower's pixels lie
        // outside the higher's on both ends.
        const std::size_t lower = m_levels[0] <= m_levels[1] ? 0 : 1;
        const std::size_t higher = 1 - lower;
        std::array<LinePoint, levelCount> outer{};
        std::array<std::int64_t, levelCount> outerStep{};
        LinePoint at = m_first;
        std::int64_t i = 0;
        for (const std::size_t level : {lower, higher}) {
            const int threshold = m_levels[level];
            while (*at.pixel <= threshold && i + 1 < m_pixels) {
                forward(at);
                ++i;
            }
            if (*at.pixel <= threshold)
                break;
            m_found[level] = true;
            outer[level] = at;
            outerStep[level] = i;
        }
        if (!m_found[lower])
            return;
        std::array<LinePoint, levelCount> inner{};
        std::array<std::int64_t, levelCount> innerStep{};
        at = pointAt(m_pixels - 1);
        i = m_pixels - 1;
        for (const std::size_t level : {lower, higher}) {
            if (!m_found[level])
                break;
            // Found at the latest where the walk inwards found it.
            const int threshold = m_levels[level];
            while (*at.pixel <= threshold) {
                back(at);
                --i;
            }
            inner[level] = at;
            innerStep[level] = i;
        }
        for (std::size_t level = 0; level < levelCount; ++level) {
            if (!m_found[level])
                continue;
            RayCount& count = m_counts[level];
            count.outer = pointOf(outer[level]);
            count.outerDistance = wholeDistance(squaredDistance(count.outer));
            count.inner = pointOf(inner[level]);
            count.innerDistance = wholeDistance(squaredDistance(count.inner));
            LinePoint out = inner[level];
            for (std::int64_t step = innerStep[level]; step-- > outerStep[level];) {
                back(out);
                const zvkPoint point = pointOf(out);
                if (atLeast(squaredDistance(point), count.innerDistance + 1))
                    break;
                if (*out.pixel > m_levels[level])
                    count.inner = point;
            }
        }
    }

    // The pixels offered one by one.
    void findAnyOrder()
    {
        for (RayCount& count : m_counts) {
            count.innerDistance = INT_MAX;
            count.outerDistance = -1;
        }
        LinePoint at = m_first;
        for (std::int64_t left = m_pixels; left > 0; --left) {
            if (left < m_pixels)
                forward(at);
            const int value = *at.pixel;
            if (value <= m_lowestLevel)
                continue;
            const zvkPoint point = pointOf(at);
            const int distance = wholeDistance(squaredDistance(point));
            for (std::size_t level = 0; level < levelCount; ++level) {
                if (value <= m_levels[level])
                    continue;
                RayCount& count = m_counts[level];
                m_found[level] = true;
                if (distance < count.innerDistance) {
                    count.innerDistance = distance;
                    count.inner = point;
                }
                if (distance > count.outerDistance) {
                    count.outerDistance = distance;
                    count.outer = point;
                }
            }
        }
    }

    zvkPoint m_centre;
    zvkQZRBox m_area;
    std::array<int, levelCount> m_levels;
    int m_lowestLevel;
    int m_stride;
    const std::uint8_t* m_top;
    bool m_exactSquares = true;
    bool m_centreInArea = false;
    // With the centre in the area: of the pixels of the area above the
    // lowest level, the smallest squared distance from the centre; -1 when
    // there is none.
    std::int64_t m_nearestSquared = -1;

    // The line of the last walk and how many of its pixels are walked.
    bool m_alongX = true;
    std::int64_t m_pixels = 0;
    int m_majorStep = 1;
    int m_minorStep = 1;
    std::int64_t m_twiceMajorSpan = 0;
    std::int64_t m_twiceMinorSpan = 0;
    std::ptrdiff_t m_majorPixelStep = 0;
    std::ptrdiff_t m_bothPixelStep = 0;
    LinePoint m_first{};

    // What the last walk counted per level.
    std::array<bool, levelCount> m_found{};
    std::array<RayCount, levelCount> m_counts{};
};

} // namespace

void zvkQZRImage::ComputeIsolines(const void* optionalValues, const zvkQZRParameterOptions& options,
                                  const zvkQZRSectorSet& sectorScheme)
{
    if (IsEmpty())
        return;
    const auto fanSize = static_cast<std::uint16_t>(4 * GetWidth());
    const zvkPoint centre = m_attributes.GetCentre();
    // The glow has not changed since the rays were walked from this centre
    // (the parameters follow the processing that walked them): the rays
    // stand for isolines of the same levels.
    zvkQZRIsoline walkedNoise;
    zvkQZRIsoline walkedMean;
    const bool walked = m_raysWalkedFrom == centre;
    if (walked) {
        walkedNoise = std::move(m_noiseIsoline);
        walkedMean = std::move(m_meanIsoline);
    }
    m_noiseIsoline.Init(static_cast<std::uint8_t>(GetNoiseLevel()), 0, fanSize, fanSize, centre.x, centre.y);
    const std::uint8_t level = meanIsolineLevel(m_glowHistogram);
    m_meanIsoline.Init(level, 0, fanSize, fanSize, centre.x, centre.y);
    const std::size_t sectorCount = std::min<std::size_t>(sectorScheme.GetCount(), m_sectorResults.size());
    for (std::size_t i = 0; i < sectorCount; ++i) {
        zvkQZRSectorResult& result = m_sectorResults[i];
        result.isoline.Init(level, rayOfAngle(result.startAngle, fanSize), rayOfAngle(result.endAngle, fanSize),
                            fanSize, centre.x, centre.y);
    }

    const bool taken = walked && m_noiseIsoline.TakeRays(std::move(walkedNoise)) &&
        m_meanIsoline.TakeRays(std::move(walkedMean));
    if (!taken)
        m_raysWalkedFrom = walkIsolineRays() ? std::optional(centre) : std::nullopt;
    spreadRaysToSectors(sectorScheme, sectorCount);

    std::optional<zvkQZRIsoline::OptionalChoice> choice;
    if (optionalValues)
        choice = zvkQZRIsoline::OptionalChoice::Read(options);
    const zvkQZRIsoline::OptionalChoice* wanted = choice ? &*choice : nullptr;
    m_noiseIsoline.ComputeShape(wanted);
    m_meanIsoline.ComputeShape(wanted);
    for (std::size_t i = 0; i < sectorCount; ++i)
        m_sectorResults[i].isoline.ComputeShape(wanted);
}

bool zvkQZRImage::walkIsolineRays()
{
    const int width = GetWidth();
    const int height = GetHeight();
    if (m_glowImage.GetWidth() != width || m_glowImage.GetHeight() != height || m_glowImage.GetBitCount() != 8)
        return false;
    // The glow's bounding rectangle, which lies in the picture.
    const zvkQZRBox area{std::max(m_minRectangle.left, 0), std::max(m_minRectangle.top, 0),
                         std::min(m_minRectangle.right, width - 1), std::min(m_minRectangle.bottom, height - 1)};
    if (area.left > area.right || area.top > area.bottom)
        return false;
    const double rayLength = std::sqrt(static_cast<double>(width) * width + static_cast<double>(height) * height) + 10;
    // No ray reaches a picture that far from the centre; this also keeps
    // the far ends within the integers.
    const zvkPoint centre = m_attributes.GetCentre();
    const double reach = rayLength + 1;
    if (centre.x < -reach || centre.x > width + reach || centre.y < -reach || centre.y > height + reach)
        return false;

    const std::uint32_t fanSize = m_meanIsoline.GetFanSize();
    const std::shared_ptr<const zvkQZRRayFan> fan = zvkQZRRayFan::ForSize(fanSize);
    // Level 0 is the noise isoline's, level 1 the mean isoline's.
    RayWalk walk(m_glowImage, centre, area, {m_noiseIsoline.GetLevel(), m_meanIsoline.GetLevel()});
    RayCount count;
    for (std::uint32_t k = 0; k < fanSize; ++k) {
        const int farX = centre.x + static_cast<int>(zvkRound64(rayLength * fan->Sin(k)));
        const int farY = centre.y - static_cast<int>(zvkRound64(rayLength * fan->Cos(k)));
        if (!walk.Walk(farX, farY))
            continue;
        if (walk.Count(0, count))
            count.Store(m_noiseIsoline, static_cast<std::int32_t>(k));
        if (walk.Count(1, count))
            count.Store(m_meanIsoline, static_cast<std::int32_t>(k));
    }
    return true;
}

void zvkQZRImage::spreadRaysToSectors(const zvkQZRSectorSet& sectorScheme, std::size_t sectorCount)
{
    if (sectorCount == 0)
        return;
    const std::uint32_t fanSize = m_meanIsoline.GetFanSize();
    const zvkQZRSectorLookup sectors(sectorScheme);
    const std::vector<double>& outerDistances = m_meanIsoline.GetOuterDistances();
    for (std::uint32_t k = 0; k < m_meanIsoline.GetEntryCount(); ++k) {
        // Rays without glow at the mean level leave the sectors' entries
        // as they are.
        if (outerDistances[k] < 0)
            continue;
        // The ray's angle lies in [0, 2π) already.
        const std::int32_t s = sectors.Find(zvkQZRRayFan::Angle(k, fanSize));
        if (s < 0 || static_cast<std::size_t>(s) >= sectorCount)
            continue;
        zvkQZRIsoline& sectorIsoline = m_sectorResults[static_cast<std::size_t>(s)].isoline;
        const std::int32_t entry = sectorIsoline.GetEntry(k);
        if (entry >= 0)
            sectorIsoline.CopyRay(static_cast<std::uint32_t>(entry), m_meanIsoline, k);
    }
}

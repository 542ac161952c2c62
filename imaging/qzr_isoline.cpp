/*
 * Keeps, per ray of a fan, the inner and outer glow distances and derives shape values from their
 * differences, the widths. Init must come first, as it sizes the entries and fixes which rays they
 * stand for; the entries are then filled by StoreRay or CopyRay, or taken over whole by TakeRays.
 * ComputeShape turns them into widths, mean, deviation and profile length at once. The optional
 * values are only noted there and worked out by the first getter that needs them, from the widths
 * and the choice stored at that time.
 */
#include "imaging/qzr_isoline.h"

#include "imaging/qzr_image.h"
#include "imaging/qzr_parameter_options.h"
#include "imaging/qzr_ray_fan.h"
#include "imaging/qzr_sector.h"

#include <algorithm>

void zvkQZRIsoline::Clear()
{
    // Emptied, not freed: the next Init of the same size allocates nothing.
    m_innerDistances.clear();
    m_outerDistances.clear();
    m_widths.Clear();
    m_innerPoints.clear();
    m_outerPoints.clear();
    m_level = 0;
    m_firstRay = m_endRay = m_fanSize = 0;
    clearValues();
}

// Also drops optional values still to come, so a getter called after Clear returns 0 instead of
// computing from emptied widths.
void zvkQZRIsoline::clearValues()
{
    m_isolineLength = m_meanIsolineRadius = m_normRMSIsolineRadius = 0;
    m_optional = {};
    m_optionalToCome = false;
    m_averageRadius = m_maximalDistance = 0;
}

void zvkQZRIsoline::Init(std::uint8_t level, std::uint16_t firstRay, std::uint16_t endRay, std::uint16_t fanSize,
                         int centreX, int centreY)
{
    Clear();
    std::uint32_t count = fanSize;
    // With a fan of 360, rays 20 to 50 give 30 entries, and rays 350 to 10 wrap and give 360 - 340
    // = 20. Equal rays keep the whole fan's count.
    if (firstRay < endRay)
        count = endRay - firstRay;
    else if (firstRay > endRay)
        // A first ray so far beyond the fan leaves no entries.
        count = firstRay - endRay <= fanSize ? fanSize - (firstRay - endRay) : 0;
    // A negative distance marks a ray without glow; ComputeShape tests the outer one to leave such
    // rays out.
    m_innerDistances.assign(count, -1.0);
    m_outerDistances.assign(count, -1.0);
    const zvkPoint centre(centreX, centreY);
    m_innerPoints.assign(count, centre);
    m_outerPoints.assign(count, centre);
    m_widths.Resize(count, 0.0);
    m_level = level;
    m_firstRay = firstRay;
    m_endRay = endRay;
    m_fanSize = fanSize;
}

// The centre is not compared, so the caller must make sure that both isolines were walked from the
// same one. The arrays are swapped, which leaves this isoline's former arrays in walked. The
// widths are not taken over: ComputeShape still has to fill them.
bool zvkQZRIsoline::TakeRays(zvkQZRIsoline&& walked)
{
    if (walked.m_level != m_level || walked.m_firstRay != m_firstRay || walked.m_endRay != m_endRay ||
        walked.m_fanSize != m_fanSize || walked.GetEntryCount() != GetEntryCount())
        return false;
    m_innerDistances.swap(walked.m_innerDistances);
    m_outerDistances.swap(walked.m_outerDistances);
    m_innerPoints.swap(walked.m_innerPoints);
    m_outerPoints.swap(walked.m_outerPoints);
    m_maximalDistance = walked.m_maximalDistance;
    return true;
}

// The inverse of the layout Init chose. For rays 350 to 10 of 360, ray 355 is entry 5, and ray 5
// is entry 360 - 350 + 5 = 15. Equal rays fail the first range test for every ray, so the result
// is -1 although entries exist.
std::int32_t zvkQZRIsoline::GetEntry(std::uint32_t ray) const
{
    std::int64_t entry = -1;
    if (m_firstRay <= m_endRay) {
        if (m_firstRay <= ray && ray < m_endRay)
            entry = ray - m_firstRay;
    } else if (ray >= m_firstRay) {
        entry = ray - m_firstRay;
    } else if (ray < m_endRay) {
        entry = std::int64_t{m_fanSize} - m_firstRay + ray;
    }
    // In a wrapped range the test against the first ray has no upper end: ray 375 would give entry
    // 25 of 20 and is turned into -1 here.
    return entry >= 0 && entry < GetEntryCount() ? static_cast<std::int32_t>(entry) : -1;
}

// The entry is not checked, so a -1 from GetEntry must be sorted out before the call.
void zvkQZRIsoline::StoreRay(std::uint32_t entry, int innerDistance, const zvkPoint& innerPoint, int outerDistance,
                             const zvkPoint& outerPoint)
{
    m_innerDistances[entry] = innerDistance;
    m_innerPoints[entry] = innerPoint;
    m_outerDistances[entry] = outerDistance;
    m_outerPoints[entry] = outerPoint;
    if (outerDistance > m_maximalDistance)
        m_maximalDistance = outerDistance;
}

void zvkQZRIsoline::CopyRay(std::uint32_t entry, const zvkQZRIsoline& source, std::uint32_t sourceEntry)
{
    m_innerDistances[entry] = source.m_innerDistances[sourceEntry];
    m_innerPoints[entry] = source.m_innerPoints[sourceEntry];
    m_outerDistances[entry] = source.m_outerDistances[sourceEntry];
    m_outerPoints[entry] = source.m_outerPoints[sourceEntry];
    // The -1 of a source ray without glow cannot lower the maximum, which starts at 0.
    m_maximalDistance = std::max(m_maximalDistance, m_outerDistances[entry]);
}

double zvkQZRIsoline::GetOuterRadius(int i) const
{
    // An existing entry without glow yields its stored -1, not 0.
    return i >= 0 && static_cast<std::uint32_t>(i) < GetEntryCount() ? m_outerDistances[static_cast<std::size_t>(i)]
                                                                     : 0.0;
}

double zvkQZRIsoline::GetInnerRadius(int i, bool wrap) const
{
    const auto n = static_cast<std::int64_t>(GetEntryCount());
    if (n == 0)
        return 0.0;
    std::int64_t entry = i;
    if (wrap) {
        // The remainder keeps the sign of i in C++: with 20 entries, -1 stays -1 and needs one
        // more turn to become 19.
        entry %= n;
        if (entry < 0)
            entry += n;
    }
    return entry >= 0 && entry < n ? m_innerDistances[static_cast<std::size_t>(entry)] : 0.0;
}

namespace {

void readPoint(const std::vector<zvkPoint>& points, int i, int* x, int* y)
{
    if (i < 0 || static_cast<std::size_t>(i) >= points.size())
        return;
    if (x)
        *x = points[static_cast<std::size_t>(i)].x;
    if (y)
        *y = points[static_cast<std::size_t>(i)].y;
}

} // namespace

void zvkQZRIsoline::GetInnerPoint(int i, int* x, int* y) const
{
    readPoint(m_innerPoints, i, x, y);
}

void zvkQZRIsoline::GetOuterPoint(int i, int* x, int* y) const
{
    readPoint(m_outerPoints, i, x, y);
}

zvkQZRIsoline::OptionalChoice zvkQZRIsoline::OptionalChoice::Read(const zvkQZRParameterOptions& options)
{
    OptionalChoice choice;
    choice.formCoefficient = options.IsUsed("FormCoefficient");
    choice.entropy = options.IsUsed("Entropy");
    choice.specifiedIntervals = options.UsesSpecifiedIntervals();
    choice.intervalCount = options.GetIntervalCount();
    choice.fractality = options.IsUsed("Fractality");
    return choice;
}

void zvkQZRIsoline::ComputeShape(const void* optionalValues, const zvkQZRParameterOptions& options)
{
    if (!optionalValues) {
        ComputeShape(nullptr);
        return;
    }
    const OptionalChoice choice = OptionalChoice::Read(options);
    ComputeShape(&choice);
}

// Fills the widths from the distances, then the values that depend on them. It relies on Init
// having set the widths and all values to 0, since rays without glow and the early returns leave
// them untouched.
void zvkQZRIsoline::ComputeShape(const OptionalChoice* choice)
{
    const std::uint32_t n = GetEntryCount();
    if (n == 0)
        return;
    // Rays without glow keep the width 0 of Init.
    m_averageRadius = 0;
    std::uint32_t withGlow = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        if (m_outerDistances[i] < 0)
            continue;
        m_widths[i] = m_outerDistances[i] - m_innerDistances[i];
        m_averageRadius += m_innerDistances[i];
        ++withGlow;
    }
    // Only rays with glow count here: inner distances 10 and 14 among 20 rays average 12. The
    // width statistics below run over all 20 entries, the empty ones with width 0.
    m_averageRadius = withGlow > 0 ? m_averageRadius / withGlow : 0;

    m_widths.ComputeStatistics();
    m_meanIsolineRadius = m_widths.GetMean();
    // Everything below divides by the mean width.
    if (m_meanIsolineRadius == 0)
        return;
    m_normRMSIsolineRadius = m_widths.GetStdDeviation() / m_meanIsolineRadius;
    m_isolineLength = widthProfileLength();

    m_optional = {};
    if (!choice)
        return;
    // Copied, because the caller's choice may be gone by the time a getter asks for the values.
    m_optionalChoice = *choice;
    m_optionalToCome = true;
}

// Each width is laid off from the origin in its ray's direction and the gaps between neighbouring
// ends are added up. The last end is not joined to the first, so a single entry has length 0. At
// least one entry must exist, as the first is read unconditionally.
double zvkQZRIsoline::widthProfileLength() const
{
    const std::uint32_t n = GetEntryCount();
    const std::shared_ptr<const zvkQZRRayFan> fan = zvkQZRRayFan::ForSize(m_fanSize);
    // Ray f + i: a record's rays may run past the full turn, and the table
    // holds two turns.
    const auto at = [&](std::uint32_t i, double& x, double& y) {
        const std::uint32_t ray = m_firstRay + i;
        const double width = m_widths[i];
        if (ray < 2 * static_cast<std::uint32_t>(m_fanSize)) {
            x = width * fan->Sin(ray);
            y = width * fan->Cos(ray);
        } else {
            // Reached when the first ray lies far enough on: with a fan of 360 and first ray 400,
            // entry 320 is ray 720, just past the table.
            const double angle = zvkQZRRayFan::Angle(ray, m_fanSize);
            x = width * std::sin(angle);
            y = width * std::cos(angle);
        }
    };
    double length = 0;
    double previousX = 0;
    double previousY = 0;
    at(0, previousX, previousY);
    for (std::uint32_t i = 1; i < n; ++i) {
        double x = 0;
        double y = 0;
        at(i, x, y);
        length += zvkDistance(previousX, previousY, x, y);
        previousX = x;
        previousY = y;
    }
    return length;
}

// Although const, the first call writes the mutable members, so it must not run alongside another
// read of the same isoline. Later calls return the stored values.
const zvkQZRIsoline::OptionalValues& zvkQZRIsoline::optionalValues() const
{
    if (!m_optionalToCome)
        return m_optional;
    m_optionalToCome = false;
    // Read only: the statistics the entropy needs are those ComputeShape
    // left in the sample.
    zvkDataSample widths = m_widths;
    const double n = GetEntryCount();
    // Compares the profile length with the arc a circle of the mean width would have over the
    // covered rays. For 90 of 360 rays and a mean of 10 that arc is 10 * 90 * 2π / 360, about
    // 15.7.
    if (m_optionalChoice.formCoefficient)
        m_optional.formCoefficient = m_isolineLength / (m_meanIsolineRadius * n * zvkTwoPi / m_fanSize);
    if (m_optionalChoice.entropy) {
        if (m_optionalChoice.specifiedIntervals) {
            // A count of 0 asks for the search; a negative one too (only the
            // parameter dialog sets it, from 2 up).
            const std::int32_t count = m_optionalChoice.intervalCount;
            // The interval count reported by GetEntropyIntervals stays 0 on this path; only the
            // search sets it.
            m_optional.entropy = widths.ComputeEntropy(count > 0 ? static_cast<std::uint32_t>(count) : 0);
        } else {
            std::uint32_t count = 0;
            m_optional.entropy = widths.ComputeMaxEntropy(&count);
            m_optional.entropyIntervals = static_cast<std::int32_t>(count);
        }
    }
    if (m_optionalChoice.fractality) {
        double dimension = 0;
        double error = 0;
        // When no dimension can be computed, both values keep their 0.
        if (widths.ComputeFractalDimension(dimension, error)) {
            m_optional.fractality = dimension;
            m_optional.fractalityError = error;
        }
    }
    return m_optional;
}

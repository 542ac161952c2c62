/*
 * Finds the first sector of a scheme that contains an angle by binary search instead of testing
 * one sector after another. The constructor cuts the angles at the sector ends into places, turns
 * the sectors into half-open ranges of places and sweeps over them to note the lowest sector index
 * per place. Find locates the angle's place and reads that index, or -1 where no sector holds it.
 * The table is worked out once and does not follow later changes of the scheme.
 */
#include "imaging/qzr_sector_lookup.h"

#include "imaging/qzr_sector_set.h"

#include <algorithm>
#include <cmath>
#include <set>

zvkQZRSectorLookup::zvkQZRSectorLookup(const zvkQZRSectorSet& scheme)
{
    for (std::uint32_t i = 0; i < scheme.GetCount(); ++i) {
        for (const double end : {scheme.GetSector(i).start, scheme.GetSector(i).end})
            if (!std::isnan(end))
                m_ends.push_back(end);
    }
    std::sort(m_ends.begin(), m_ends.end());
    m_ends.erase(std::unique(m_ends.begin(), m_ends.end()), m_ends.end());

    // Place 2j + 1 is end j, place 2j the arc below it, the last place the
    // arc above the last end.
    const std::size_t places = 2 * m_ends.size() + 1;
    const auto placeOf = [this](double end) {
        return 2 * static_cast<std::size_t>(std::lower_bound(m_ends.begin(), m_ends.end(), end) - m_ends.begin()) + 1;
    };
    struct Range {
        std::size_t first;
        std::size_t end;
        std::int32_t sector;
    };
    std::vector<Range> ranges;
    // An empty range must stay out: the sweep closes before it opens, so such a sector would enter
    // after its closing and never leave.
    const auto hold = [&ranges](std::size_t first, std::size_t end, std::uint32_t sector) {
        if (first < end)
            ranges.push_back({first, end, static_cast<std::int32_t>(sector)});
    };
    // As zvkQZRSector::Contains decides: a sector whose start is not below or
    // at its end wraps, and a NaN end holds no angle.
    for (std::uint32_t i = 0; i < scheme.GetCount(); ++i) {
        const zvkQZRSector& sector = scheme.GetSector(i);
        // With sectors 0 to 1 and 1 to 3, the ends 0, 1, 3 have places 1, 3, 5: the first sector
        // holds places 1 and 2, the second 3 and 4.
        if (sector.start <= sector.end) {
            hold(placeOf(sector.start), placeOf(sector.end), i);
            continue;
        }
        if (!std::isnan(sector.start))
            hold(placeOf(sector.start), places, i);
        if (!std::isnan(sector.end))
            hold(0, placeOf(sector.end), i);
    }
    std::vector<Range> byEnd = ranges;
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.first < b.first; });
    std::sort(byEnd.begin(), byEnd.end(), [](const Range& a, const Range& b) { return a.end < b.end; });
    std::set<std::int32_t> holding;
    std::size_t opened = 0;
    std::size_t closed = 0;
    m_first.resize(places);
    for (std::size_t place = 0; place < places; ++place) {
        for (; closed < byEnd.size() && byEnd[closed].end == place; ++closed)
            holding.erase(byEnd[closed].sector);
        for (; opened < ranges.size() && ranges[opened].first == place; ++opened)
            holding.insert(ranges[opened].sector);
        m_first[place] = holding.empty() ? -1 : *holding.begin();
    }
}

std::int32_t zvkQZRSectorLookup::Find(double angle) const
{
    // NaN compares as below no end, so the search would put it in the last arc, which a wrapping
    // sector may hold.
    if (std::isnan(angle))
        return -1;
    const auto above = std::upper_bound(m_ends.begin(), m_ends.end(), angle);
    const auto arc = static_cast<std::size_t>(above - m_ends.begin());
    if (arc > 0 && m_ends[arc - 1] == angle)
        return m_first[2 * arc - 1];
    return m_first[2 * arc];
}

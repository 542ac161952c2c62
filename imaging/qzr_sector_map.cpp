// The sector map. A pixel's cell is the first sector of the scheme holding
// the angle atan2(x - cx, cy - y), brought into [0, 2π], minus the
// orientation, brought into [0, 2π] by the sector set's lookup. Worked out
// for every pixel that takes an arc tangent and a search; instead, along a
// row the direction turns one way only, so the cell changes only where a
// sector edge, straight up or the orientation crosses the row. Pixels next
// to such a crossing are worked out one by one; between two crossings every
// pixel lies clearly inside one arc between the edges and takes the cell
// worked out for the first of them.
#include "imaging/qzr_sector_map.h"

#include "imaging/qzr_sector_lookup.h"
#include "imaging/qzr_sector_set.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Directions whose pixels are worked out one by one: within this angle of
// an edge the rounding of the arc tangent (some 1e-15) could decide.
constexpr double edgeMargin = 1e-9;
// With the centre this far from the picture the margin stops telling apart
// the pixels of a row; such maps are worked out pixel by pixel.
constexpr double farthestCentre = 1e6;

struct Columns {
    int first;
    int last;
};

} // namespace

zvkQZRSectorMap::zvkQZRSectorMap(int width, int height, const zvkQZRAttributes& attributes)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_attributes(attributes),
      m_cells(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), NoSector)
{
    Build();
}

void zvkQZRSectorMap::Build()
{
    if (m_cells.empty())
        return;
    const zvkPoint centre = m_attributes.GetCentre();
    const double orientation = m_attributes.GetAngle();
    const zvkQZRSectorSet& scheme = m_attributes.GetSectorSet();
    const zvkQZRSectorLookup lookup(scheme);
    const auto cellOf = [&](int x, int y) {
        const double angle = zvkNormalizeAngle(std::atan2(static_cast<double>(std::int64_t{x} - centre.x),
                                                          static_cast<double>(std::int64_t{centre.y} - y)));
        const std::int32_t sector = lookup.Find(zvkNormalizeAngle(angle - orientation));
        return sector <= std::numeric_limits<std::int16_t>::max() ? static_cast<std::int16_t>(sector) : NoSector;
    };

    // The directions where the cell may change, as unit vectors (dx, -dy).
    struct Edge {
        double sin;
        double cos;
    };
    std::vector<double> angles;
    const auto addEdge = [&angles](double angle) {
        if (std::isfinite(angle))
            angles.push_back(angle);
    };
    addEdge(0.0);
    addEdge(orientation);
    for (std::uint32_t i = 0; i < scheme.GetCount(); ++i) {
        addEdge(scheme.GetSector(i).start + orientation);
        addEdge(scheme.GetSector(i).end + orientation);
    }
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    std::vector<Edge> edges;
    for (const double angle : angles)
        edges.push_back({std::sin(angle), std::cos(angle)});

    const double farX = std::max(std::fabs(static_cast<double>(centre.x)),
                                 std::fabs(static_cast<double>(m_width - 1) - centre.x));
    const double farY = std::max(std::fabs(static_cast<double>(centre.y)),
                                 std::fabs(static_cast<double>(m_height - 1) - centre.y));
    const double farthest = std::hypot(farX, farY);
    const bool pixelByPixel = farthest > farthestCentre;

    std::vector<Columns> nearEdges;
    for (int y = 0; y < m_height; ++y) {
        std::int16_t* row = m_cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
        // On the centre's row the directions are exactly left and right.
        const double up = static_cast<double>(std::int64_t{centre.y} - y);
        if (pixelByPixel || up == 0) {
            for (int x = 0; x < m_width; ++x)
                row[x] = cellOf(x, y);
            continue;
        }
        // Where each edge crosses the row, and the columns whose direction
        // lies within the margin of it: a pixel off the edge by the distance
        // d along the row is off it by at least d·|cos| / (its distance from
        // the centre). An edge pointing away from the row lies more than the
        // margin away from each of its pixels.
        nearEdges.clear();
        for (const Edge& edge : edges) {
            const double along = up / edge.cos;
            if (!(along > 0) || !std::isfinite(along))
                continue;
            const double crossing = centre.x + along * edge.sin;
            const double reach = edgeMargin * farthest / std::fabs(edge.cos) + 1e-6;
            const double first = std::floor(crossing - reach);
            const double last = std::ceil(crossing + reach);
            if (!(last >= 0 && first <= m_width - 1))
                continue;
            nearEdges.push_back({static_cast<int>(std::max(first, 0.0)),
                                 static_cast<int>(std::min(last, static_cast<double>(m_width - 1)))});
        }
        std::sort(nearEdges.begin(), nearEdges.end(),
                  [](const Columns& a, const Columns& b) { return a.first < b.first; });
        int x = 0;
        std::size_t next = 0;
        while (x < m_width) {
            if (next < nearEdges.size() && nearEdges[next].first <= x) {
                for (; x <= nearEdges[next].last; ++x)
                    row[x] = cellOf(x, y);
                ++next;
                continue;
            }
            const int runEnd = next < nearEdges.size() ? nearEdges[next].first : m_width;
            std::fill(row + x, row + runEnd, cellOf(x, y));
            x = runEnd;
        }
    }
}

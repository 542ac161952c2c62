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

} // namespace

zvkQZRSectorMap::zvkQZRSectorMap(int width, int height, const zvkQZRAttributes& attributes)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_attributes(attributes),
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

    // Per row, where each edge crosses it: the cell may change there, and
    // the columns within the margin of the crossing are worked out one by
    // one.
    struct Crossing {
        double column;
        int firstNear;
        int lastNear;
    };
    std::vector<Crossing> crossings;
    for (int y = 0; y < m_height; ++y) {
        std::int16_t* row = m_cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
        // On the centre's row the directions are exactly left and right.
        const double up = static_cast<double>(std::int64_t{centre.y} - y);
        if (pixelByPixel || up == 0) {
            for (int x = 0; x < m_width; ++x)
                row[x] = cellOf(x, y);
            continue;
        }
        // A pixel off the edge by the distance d along the row is off it by
        // at least d·|cos| / (its distance from the centre). An edge pointing
        // away from the row lies more than the margin away from each of its
        // pixels.
        crossings.clear();
        for (const Edge& edge : edges) {
            const double along = up / edge.cos;
            if (!(along > 0) || !std::isfinite(along))
                continue;
            const double column = centre.x + along * edge.sin;
            const double reach = edgeMargin * farthest / std::fabs(edge.cos) + 1e-6;
            if (!(column + reach >= 0 && column - reach <= m_width - 1))
                continue;
            crossings.push_back({column, static_cast<int>(std::max(std::ceil(column - reach), 0.0)),
                                 static_cast<int>(std::min(std::floor(column + reach), m_width - 1.0))});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.column < b.column; });
        // Between two crossings the columns clearly inside one arc between
        // the edges take the cell of the first of them.
        int x = 0;
        for (const Crossing& crossing : crossings) {
            const int runEnd = std::min(crossing.firstNear, static_cast<int>(std::floor(crossing.column)) + 1);
            if (x < runEnd) {
                std::fill(row + x, row + runEnd, cellOf(x, y));
                x = runEnd;
            }
            for (; x <= crossing.lastNear; ++x)
                row[x] = cellOf(x, y);
        }
        if (x < m_width)
            std::fill(row + x, row + m_width, cellOf(x, y));
    }
}

// The sector map. A pixel's cell is the first sector of the scheme holding
// the angle atan2(x - cx, cy - y), brought into [0, 2π], minus the
// orientation, brought into [0, 2π] by the sector set's lookup. Worked out
// for every pixel that takes an arc tangent and a search; instead, along a
// row the direction turns one way only, so the cell changes only where a
// sector edge, straight up or the orientation crosses the row. Pixels next
// to such a crossing are worked out one by one; between two crossings every
// pixel lies clearly inside one arc between the edges and takes the arc's
// cell, worked out once for all the rows on that side of the centre.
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
// A cell not yet worked out.
constexpr std::int32_t unknownCell = std::numeric_limits<std::int32_t>::min();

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

    // The directions where the cell may change, as unit vectors (dx, -dy),
    // and how far along a row a pixel must lie from where the edge crosses
    // it to be off the edge by more than the margin.
    struct Edge {
        double sin;
        double cos;
        double reach;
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

    const double farX = std::max(std::fabs(static_cast<double>(centre.x)),
                                 std::fabs(static_cast<double>(m_width - 1) - centre.x));
    const double farY = std::max(std::fabs(static_cast<double>(centre.y)),
                                 std::fabs(static_cast<double>(m_height - 1) - centre.y));
    const double farthest = std::hypot(farX, farY);
    const bool pixelByPixel = farthest > farthestCentre;
    // A pixel off the edge by the distance d along a row is off it by at
    // least d·|cos| / (its distance from the centre).
    std::vector<Edge> edges;
    for (const double angle : angles) {
        const double cos = std::cos(angle);
        edges.push_back({std::sin(angle), cos, edgeMargin * farthest / std::fabs(cos) + 1e-6});
    }

    // Per row, where each edge crosses it: the cell may change there, and
    // the columns within the margin of the crossing are worked out one by
    // one.
    struct Crossing {
        double column;
        int firstNear;
        int lastNear;
        std::size_t edge;
    };
    std::vector<Crossing> crossings;
    // The columns clearly inside the arc that follows an edge in the way a
    // row turns, or that goes before it, have that arc's cell in every row
    // on the same side of the centre: it is worked out once for each, from
    // the first column that needs it. Index: edge, times two for the side.
    std::vector<std::int32_t> cellAfterEdge(2 * edges.size(), unknownCell);
    std::vector<std::int32_t> cellBeforeEdge(2 * edges.size(), unknownCell);
    const auto cellOfRun = [&](std::vector<std::int32_t>& cells, std::size_t index, int x, int y) {
        if (cells[index] == unknownCell)
            cells[index] = cellOf(x, y);
        return static_cast<std::int16_t>(cells[index]);
    };
    for (int y = 0; y < m_height; ++y) {
        std::int16_t* row = m_cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
        // On the centre's row the directions are exactly left and right.
        const double up = static_cast<double>(std::int64_t{centre.y} - y);
        if (pixelByPixel || up == 0) {
            for (int x = 0; x < m_width; ++x)
                row[x] = cellOf(x, y);
            continue;
        }
        // An edge pointing away from the row lies more than the margin away
        // from each of its pixels.
        crossings.clear();
        for (std::size_t e = 0; e < edges.size(); ++e) {
            const Edge& edge = edges[e];
            const double along = up / edge.cos;
            if (!(along > 0) || !std::isfinite(along))
                continue;
            const double column = centre.x + along * edge.sin;
            if (!(column + edge.reach >= 0 && column - edge.reach <= m_width - 1))
                continue;
            crossings.push_back({column, static_cast<int>(std::max(std::ceil(column - edge.reach), 0.0)),
                                 static_cast<int>(std::min(std::floor(column + edge.reach), m_width - 1.0)), e});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.column < b.column; });
        // Between two crossings the columns clearly inside one arc between
        // the edges take its cell.
        const std::size_t side = up > 0 ? 0 : edges.size();
        const Crossing* previous = nullptr;
        int x = 0;
        for (const Crossing& crossing : crossings) {
            const int runEnd = std::min(crossing.firstNear, static_cast<int>(std::floor(crossing.column)) + 1);
            if (x < runEnd) {
                const std::int16_t cell = previous ? cellOfRun(cellAfterEdge, side + previous->edge, x, y)
                                                   : cellOfRun(cellBeforeEdge, side + crossing.edge, x, y);
                std::fill(row + x, row + runEnd, cell);
                x = runEnd;
            }
            for (; x <= crossing.lastNear; ++x)
                row[x] = cellOf(x, y);
            previous = &crossing;
        }
        if (x < m_width)
            std::fill(row + x, row + m_width,
                      previous ? cellOfRun(cellAfterEdge, side + previous->edge, x, y) : cellOf(x, y));
    }
}

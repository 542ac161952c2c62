#pragma once
// The sector of every pixel of an image: the index of the sector of the
// image's scheme, turned by its orientation, that holds the pixel's direction
// from the centre. Built for one image (its size and attributes) and used
// only with it.
#include "imaging/qzr_attributes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class zvkQZRSectorMap {
public:
    // No sector holds the direction, or its index is beyond 16 bits.
    static constexpr std::int16_t NoSector = -1;

    // Keeps a copy of the attributes (centre, orientation, sector scheme)
    // and builds the cells.
    zvkQZRSectorMap(int width, int height, const zvkQZRAttributes& attributes);

    // Fills every cell from the attributes.
    void Build();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const zvkQZRAttributes& GetAttributes() const { return m_attributes; }
    // Width × height cells, rows from the top row, left to right.
    const std::vector<std::int16_t>& GetCells() const { return m_cells; }
    // Not checked: 0 <= x < width, 0 <= y < height.
    std::int16_t GetCell(int x, int y) const
    {
        return m_cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
    }

private:
    int m_width;
    int m_height;
    zvkQZRAttributes m_attributes;
    std::vector<std::int16_t> m_cells;
};

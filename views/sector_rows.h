#pragma once
// What the sector editor's lists show and where its commands act, kept
// apart from the windows: the texts of a sector's row, the sectors that a
// selection removes, where an insertion goes, the column widths and the
// rows of the built-in schemes.
#include "imaging/qzr_sector.h"

#include <string>
#include <vector>

// Degrees to radians and back, as the editor converts what the user types.
double zvkSectorDegreesToRadians(double degrees);
double zvkSectorRadiansToDegrees(double radians);

// The angle in degrees as printf's "%0.5g" in the C locale, with the degree
// sign.
std::string zvkFormatSectorAngle(double radians);

struct zvkSectorRowTexts {
    std::string number; // 1-based
    std::string start;
    std::string end;
    std::string description;
};

zvkSectorRowTexts zvkGetSectorRowTexts(const zvkQZRSector& sector, unsigned index);

// The sector index to remove for each selected row, in the order to remove
// them: the rows ascending, each shifted down by the rows removed before it,
// so that every selected row's own sector goes.
std::vector<unsigned> zvkGetSectorRemovalIndices(std::vector<long> selectedRows);

// Where a new sector goes: before the first selected row, or at the end
// when no row (-1) is selected.
unsigned zvkGetSectorInsertIndex(long firstSelectedRow, unsigned count);

struct zvkSectorColumnWidths {
    int number = 30;
    int start = 0;
    int end = 0;
    int description = 0;
};

// The number column is fixed, the angle columns fit their headers with a
// little room, and the description takes the rest of the client width: never
// below 0, which the list would read as "size to fit".
zvkSectorColumnWidths zvkComputeSectorColumnWidths(int clientWidth, int startHeaderWidth, int endHeaderWidth);

// The twenty built-in schemes, ten per author, in the list's order.
inline constexpr unsigned zvkPredefinedSchemeCount = 20;

struct zvkPredefinedScheme {
    unsigned finger = 0; // 0 ... 9
    int author = 0;      // 0 or 1
};

zvkPredefinedScheme zvkGetPredefinedScheme(unsigned row);
// The translated text of the row, e.g. "by Dovrin: 3R - middle finger of the
// right hand".
std::string zvkGetPredefinedSchemeText(unsigned row);

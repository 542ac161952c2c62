/*
 * Turns sectors and list rows into texts, indices and column widths without touching a window.
 * Sector angles are radians and become degrees for display; rows are 0-based in the code and
 * numbered from 1 in the row texts.
 */
#include "views/sector_rows.h"

#include "foundation/translated_string.h"
#include "media/finger_code.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numbers>

namespace {

constexpr const char* dictionary = "tr_SectorsDialog";
constexpr int angleColumnRoom = 20;

} // namespace

double zvkSectorDegreesToRadians(double degrees)
{
    return degrees * std::numbers::pi * (1.0 / 180);
}

double zvkSectorRadiansToDegrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

std::string zvkFormatSectorAngle(double radians)
{
    // to_chars in the general form with a precision is printf's "%.5g" in
    // the C locale, whatever the process locale.
    std::array<char, 32> digits;
    // Five significant digits hide rounding noise: pi / 6 gives 30, and 123.4567 degrees gives
    // 123.46. Such a number fits easily into 32 characters.
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), zvkSectorRadiansToDegrees(radians),
                                      std::chars_format::general, 5);
    std::string text(digits.data(), result.ptr);
    text += "\u00B0";
    return text;
}

zvkSectorRowTexts zvkGetSectorRowTexts(const zvkQZRSector& sector, unsigned index)
{
    return {std::to_string(index + 1), zvkFormatSectorAngle(sector.start), zvkFormatSectorAngle(sector.end),
            sector.description};
}

// The indices are for removing one after the other, each already lowered by the removals before
// it: rows 5, 2, 3 give 2, 2, 3. Negative rows are skipped and lower nothing. The rows must be
// distinct.
std::vector<unsigned> zvkGetSectorRemovalIndices(std::vector<long> selectedRows)
{
    std::sort(selectedRows.begin(), selectedRows.end());
    std::vector<unsigned> indices;
    for (const long row : selectedRows) {
        if (row < 0)
            continue;
        indices.push_back(static_cast<unsigned>(row) - static_cast<unsigned>(indices.size()));
    }
    return indices;
}

// With 4 sectors, row 2 gives 2, while -1 or 7 gives 4, the end.
unsigned zvkGetSectorInsertIndex(long firstSelectedRow, unsigned count)
{
    if (firstSelectedRow < 0 || static_cast<unsigned long>(firstSelectedRow) >= count)
        return count;
    return static_cast<unsigned>(firstSelectedRow);
}

zvkSectorColumnWidths zvkComputeSectorColumnWidths(int clientWidth, int startHeaderWidth, int endHeaderWidth)
{
    zvkSectorColumnWidths widths;
    widths.start = startHeaderWidth + angleColumnRoom;
    widths.end = endHeaderWidth + angleColumnRoom;
    widths.description = std::max(0, clientWidth - widths.number - widths.start - widths.end);
    return widths;
}

// The rows run through the fingers for author 0, then again for author 1: row zvkFingerCount is
// finger 0 of author 1. The row has no upper check.
zvkPredefinedScheme zvkGetPredefinedScheme(unsigned row)
{
    if (row < zvkFingerCount)
        return {row, 0};
    return {row - zvkFingerCount, 1};
}

std::string zvkGetPredefinedSchemeText(unsigned row)
{
    const zvkPredefinedScheme scheme = zvkGetPredefinedScheme(row);
    zvkTranslatedString text(dictionary, "FingerFragmentation");
    text.SetArg("Author", zvkTranslate(dictionary, scheme.author == 0 ? "ByTervanik" : "ByDovrin"));
    text.SetArg("Hand", zvkTranslate(dictionary, zvkIsRightHandFinger(scheme.finger) ? "RightHand" : "LeftHand"));
    // Finger 7 gives 7 % 5 + 1 = 3, so the text is looked up under the key "3".
    text.SetArg("Finger", zvkTranslate(dictionary, std::to_string(scheme.finger % 5 + 1)));
    text.SetArg("FingerAbbreviation", zvkGetFingerCode(scheme.finger));
    return text.GetText();
}

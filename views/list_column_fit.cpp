/*
 * Computes both column widths from measured texts, without touching a control.
 */
#include "views/list_column_fit.h"

#include <algorithm>

zvkListColumnWidths zvkFitListColumnWidths(int clientWidth, const std::vector<int>& firstColumnTextWidths)
{
    constexpr int margin = 20;
    zvkListColumnWidths widths;
    // Client width 300 with texts of 80 and 120 pixels gives 120 + 20 = 140 and leaves 160 for the
    // second column.
    if (firstColumnTextWidths.empty())
        widths.first = clientWidth / 2;
    else
        widths.first = *std::max_element(firstColumnTextWidths.begin(), firstColumnTextWidths.end()) + margin;
    // The list control takes -1 and -2 for widths fitted to content.
    widths.second = std::max(0, clientWidth - widths.first);
    return widths;
}

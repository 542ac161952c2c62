#include "views/list_column_fit.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ListColumnFit, FirstColumnFitsItsTextsAndTheSecondTakesTheRest)
{
    const struct {
        int clientWidth;
        std::vector<int> textWidths;
        int first, second;
    } cases[] = {
        {400, {}, 200, 200},
        {401, {}, 200, 201},
        {0, {}, 0, 0},
        {400, {50, 120, 80}, 140, 260},
        {400, {0}, 20, 380},
        {140, {120}, 140, 0},
        // Texts wider than the list: the second column is 0, never a
        // negative width the list control would take for "fit to content".
        {100, {150}, 170, 0},
        {10, {0}, 20, 0},
    };
    for (const auto& c : cases) {
        const zvkListColumnWidths widths = zvkFitListColumnWidths(c.clientWidth, c.textWidths);
        EXPECT_EQ(widths.first, c.first) << c.clientWidth;
        EXPECT_EQ(widths.second, c.second) << c.clientWidth;
    }
}

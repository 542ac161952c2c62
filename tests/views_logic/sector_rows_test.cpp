/*
 * Checks the functions behind a table of sectors: row texts, indices for removing and inserting,
 * column widths and predefined schemes. They are called directly with numbers and strings, without
 * a window. Two conventions meet here: a sector is built from radians while its row shows degrees,
 * and indices count from 0 while the row number shown counts from 1.
 */
#include "tests/support/locale_probe.h"
#include "views/sector_rows.h"

#include <gtest/gtest.h>

#include <clocale>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double degree = std::numbers::pi / 180;

// Angles show as printf's "%0.5g" with the degree sign, whatever the
// process locale says about the decimal point.
TEST(SectorRows, AnglesInDegreesWithFiveSignificantDigits)
{
    struct Case {
        double degrees;
        const char* text;
    };
    // The last two cases pin the rounding and the switch to an exponent: 123.456 keeps five digits
    // as 123.46, and 0.000012 becomes 1.2e-05.
    const Case cases[] = {{0, "0°"},       {360, "360°"},        {45, "45°"},
                          {12.5, "12.5°"}, {123.456, "123.46°"}, {0.000012, "1.2e-05°"}};
    for (const char* locale : {"C", "ru_RU.UTF-8"}) {
        // A locale that is not installed is skipped, so the test still passes on such a system
        // with "C" alone.
        if (!systemHasLocale(locale))
            continue;
        std::setlocale(LC_NUMERIC, locale);
        for (const Case& c : cases)
            EXPECT_EQ(zvkFormatSectorAngle(zvkSectorDegreesToRadians(c.degrees)), c.text) << locale << " " << c.degrees;
    }
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(SectorRows, RowTextsNumberFromOne)
{
    const zvkQZRSector sector(90 * degree, 180 * degree, "Liver");
    const zvkSectorRowTexts texts = zvkGetSectorRowTexts(sector, 4);
    EXPECT_EQ(texts.number, "5");
    EXPECT_EQ(texts.start, "90°");
    EXPECT_EQ(texts.end, "180°");
    EXPECT_EQ(texts.description, "Liver");
}

TEST(SectorRows, DegreesAndRadiansRoundTrip)
{
    EXPECT_DOUBLE_EQ(zvkSectorDegreesToRadians(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(zvkSectorRadiansToDegrees(std::numbers::pi / 2), 90);
}

// Each selected row's own sector goes: rows 1 and 3 (from 1) of five are
// sectors 0 and 2, the second one at index 1 once the first has gone.
TEST(SectorRows, RemovalShiftsByTheRowsAlreadyRemoved)
{
    EXPECT_EQ(zvkGetSectorRemovalIndices({0, 2}), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(zvkGetSectorRemovalIndices({2, 0}), (std::vector<unsigned>{0, 1})) << "visited ascending";
    // Once sector 1 has gone, the old 2 stands at index 1, and after that the old 3 does too.
    EXPECT_EQ(zvkGetSectorRemovalIndices({1, 2, 3}), (std::vector<unsigned>{1, 1, 1}));
    EXPECT_TRUE(zvkGetSectorRemovalIndices({}).empty());

    // Applies the indices as a caller would: "a" goes at 0, leaving b, c, d, e, where index 1 is
    // "c".
    std::vector<std::string> sectors = {"a", "b", "c", "d", "e"};
    for (const unsigned index : zvkGetSectorRemovalIndices({0, 2}))
        sectors.erase(sectors.begin() + index);
    EXPECT_EQ(sectors, (std::vector<std::string>{"b", "d", "e"}));
}

TEST(SectorRows, InsertionGoesBeforeTheSelectedRowOrAtTheEnd)
{
    EXPECT_EQ(zvkGetSectorInsertIndex(2, 5), 2u) << "row 3 counted from 1";
    EXPECT_EQ(zvkGetSectorInsertIndex(0, 5), 0u);
    EXPECT_EQ(zvkGetSectorInsertIndex(-1, 5), 5u) << "no selection appends";
    EXPECT_EQ(zvkGetSectorInsertIndex(-1, 0), 0u);
}

TEST(SectorRows, DescriptionTakesTheRestButNeverLessThanNothing)
{
    // The number column takes 30 and each angle column its text width plus 20, so 60 gives 80 and
    // 55 gives 75.
    const zvkSectorColumnWidths wide = zvkComputeSectorColumnWidths(500, 60, 55);
    EXPECT_EQ(wide.number, 30);
    EXPECT_EQ(wide.start, 80);
    EXPECT_EQ(wide.end, 75);
    EXPECT_EQ(wide.description, 500 - 30 - 80 - 75);
    // -1 and -2 would ask the list to size the column itself.
    EXPECT_EQ(zvkComputeSectorColumnWidths(100, 60, 55).description, 0);
    // The other columns take 185, so the rest is -1 here, the edge just below zero.
    EXPECT_EQ(zvkComputeSectorColumnWidths(184, 60, 55).description, 0);
}

TEST(SectorRows, PredefinedRowsListTervanikThenDovrin)
{
    EXPECT_EQ(zvkGetPredefinedScheme(0).finger, 0u);
    EXPECT_EQ(zvkGetPredefinedScheme(0).author, 0);
    EXPECT_EQ(zvkGetPredefinedScheme(9).finger, 9u);
    EXPECT_EQ(zvkGetPredefinedScheme(9).author, 0);
    // Row 13 counted from 1.
    EXPECT_EQ(zvkGetPredefinedScheme(12).finger, 2u);
    // Row 12 lies in the second author's block, which starts at row 10, hence finger 12 - 10 = 2.
    EXPECT_EQ(zvkGetPredefinedScheme(12).author, 1);
    EXPECT_EQ(zvkGetPredefinedSchemeText(12), "by Dovrin: 3R - middle finger of the right hand");
    EXPECT_EQ(zvkGetPredefinedSchemeText(0), "by Tervanik: 1R - thumb of the right hand");
    EXPECT_EQ(zvkGetPredefinedSchemeText(19), "by Dovrin: 5L - little finger of the left hand");
}

} // namespace

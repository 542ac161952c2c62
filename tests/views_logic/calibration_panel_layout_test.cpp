/*
 * Checks how a panel's height is shared between a value table, an image table and a plot, stacked
 * with gaps of 5 pixels. The tables ask for their rows plus three lines, and the plot gets the
 * rest. When height runs short the image table shrinks first and then the value table, while the
 * plot keeps 140 pixels and the image table five lines.
 */
#include "views/calibration_panel_layout.h"

#include <gtest/gtest.h>

namespace {

constexpr int width = 700;
constexpr int line = 13;

} // namespace

TEST(CalibrationPanelLayout, TablesFitTheirRowsAndThePlotTakesTheRest)
{
    // With 13-pixel lines, 8 rows need (8 + 3) * 13 = 143 pixels and 3 rows need (3 + 3) * 13 =
    // 78.
    const zvkCalibrationPanelPlaces places = zvkPlaceCalibrationControls(width, 600, line, 8, 3);
    EXPECT_EQ(places.valueTable, zvkRect(0, 0, width, 143));
    EXPECT_EQ(places.imageTable, zvkRect(0, 148, width, 78));
    // Down to the panel's bottom.
    EXPECT_EQ(places.plot, zvkRect(0, 231, width, 369));
}

TEST(CalibrationPanelLayout, ThePlotAndTheImageTableKeepTheirMinimums)
{
    // At height 600 the 11 value rows take 14 * 13 = 182, so the image table gets 600 - 182 - 140
    // - 2 * 5 = 268 of the 559 it would need.
    const struct {
        int clientHeight, valueRows, imageRows;
        int valueHeight, imageHeight, plotHeight;
    } cases[] = {
        // The image table gives way to the plot.
        {600, 11, 40, 182, 268, 140},
        // Then the value table gives way to the image table's five lines.
        {350, 11, 40, 135, 65, 140},
        // Too low for both minimums: the value table shrinks to nothing.
        {50, 11, 40, 0, 65, 140},
        {0, 0, 0, 0, 65, 140},
    };
    for (const auto& c : cases) {
        const zvkCalibrationPanelPlaces places = zvkPlaceCalibrationControls(width, c.clientHeight, line, c.valueRows,
                                                                             c.imageRows);
        EXPECT_EQ(places.valueTable, zvkRect(0, 0, width, c.valueHeight)) << c.clientHeight;
        EXPECT_EQ(places.imageTable, zvkRect(0, c.valueHeight + 5, width, c.imageHeight)) << c.clientHeight;
        EXPECT_EQ(places.plot, zvkRect(0, c.valueHeight + 5 + c.imageHeight + 5, width, c.plotHeight))
            << c.clientHeight;
    }
}

TEST(CalibrationPanelLayout, NoHeightIsEverNegative)
{
    for (int height = 0; height <= 900; height += 7) {
        for (int imageRows = 0; imageRows <= 120; imageRows += 3) {
            const zvkCalibrationPanelPlaces places = zvkPlaceCalibrationControls(width, height, line, 11, imageRows);
            SCOPED_TRACE(testing::Message() << height << " " << imageRows);
            EXPECT_GE(places.valueTable.size.y, 0);
            EXPECT_GE(places.imageTable.size.y, 5 * line);
            // In panels lower than 215 pixels the parts reach past the bottom, as the minimums of
            // 65 and 140 and the two gaps stay.
            EXPECT_GE(places.plot.size.y, 140);
            EXPECT_EQ(places.imageTable.position.y, places.valueTable.size.y + 5);
            EXPECT_EQ(places.plot.position.y, places.imageTable.position.y + places.imageTable.size.y + 5);
        }
    }
}

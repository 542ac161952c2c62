#include "views/video_frame_grid.h"
#include "views/video_timer_interval.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A landscape page's content area whose sides do not divide evenly.
const zvkRect content(40, 60, 1001, 601);
constexpr int textHeight = 14;

TEST(VideoFrameGrid, RowsColumnsAndPagesOfARange)
{
    struct Case {
        unsigned frames, rows, columns;
        std::vector<unsigned> framesOnPages;
    };
    const Case cases[] = {
        {1, 1, 1, {1}},   {3, 1, 3, {3}},   {5, 1, 5, {5}},      {6, 2, 5, {6}},          {7, 2, 5, {7}},
        {19, 4, 5, {19}}, {20, 4, 5, {20}}, {21, 4, 5, {20, 1}}, {41, 4, 5, {20, 20, 1}},
    };
    for (const Case& c : cases) {
        const zvkVideoFrameGrid grid(c.frames);
        EXPECT_EQ(grid.GetRows(), c.rows) << c.frames;
        EXPECT_EQ(grid.GetColumns(), c.columns) << c.frames;
        ASSERT_EQ(grid.GetPages(), c.framesOnPages.size()) << c.frames;
        for (unsigned page = 0; page < grid.GetPages(); ++page)
            EXPECT_EQ(grid.GetFramesOnPage(page), c.framesOnPages[page]) << c.frames << " page " << page;
        EXPECT_EQ(grid.GetFramesOnPage(grid.GetPages()), 0u) << c.frames;
    }
}

TEST(VideoFrameGrid, CellsSplitTheContentAreaInWholePixels)
{
    struct Case {
        unsigned frames, cell;
        zvkRect image;
    };
    const Case cases[] = {
        {1, 0, zvkRect(45, 65, 991, 572)},   // one cell as wide as the content
        {3, 2, zvkRect(711, 65, 323, 572)},  // one row of three
        {7, 6, zvkRect(245, 365, 190, 271)}, // second row, second column
        {21, 0, zvkRect(45, 65, 190, 121)},  // top left: the second page's only frame
        {21, 19, zvkRect(845, 515, 190, 121)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zvkVideoFrameGrid(c.frames).GetImageRect(content, c.cell, textHeight), c.image)
            << c.frames << " cell " << c.cell;
}

TEST(VideoFrameGrid, AnEmptyRangeHasNoPagesAndNoCells)
{
    const zvkVideoFrameGrid grid(0);
    EXPECT_EQ(grid.GetPages(), 0u);
    EXPECT_EQ(grid.GetFramesOnPage(0), 0u);
    EXPECT_EQ(grid.GetImageRect(content, 0, textHeight), zvkRect());
}

TEST(VideoFrameGrid, SingleFrameAndCaptions)
{
    EXPECT_EQ(zvkGetSingleFrameImageRect(content, textHeight), zvkRect(40, 65, 1001, 572));

    // The caption spans the picture's rectangle just below the fitted picture.
    const zvkRect cell(45, 65, 190, 121);
    EXPECT_EQ(zvkGetFrameCaptionRect(cell, 32, 24, textHeight), zvkRect(45, 191, 190, 14)); // as high as the cell
    EXPECT_EQ(zvkGetFrameCaptionRect(cell, 64, 16, textHeight), zvkRect(45, 154, 190, 14)); // centred band
}

TEST(VideoTimerInterval, FramePeriodOrFortyMilliseconds)
{
    const int cases[][2] = {{0, 40}, {40, 40}, {1, 1}, {100, 100}, {-5, 40}};
    for (const auto& c : cases)
        EXPECT_EQ(zvkGetVideoTimerInterval(c[0]), c[1]) << c[0];
}

} // namespace

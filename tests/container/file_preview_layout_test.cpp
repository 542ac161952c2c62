#include "container/file_preview_layout.h"

#include <gtest/gtest.h>

// A dialog of 600 by 450 whose standard controls fill 420 by 260, the name
// box at 230 and the type box at 255, both 20 high and ending at 415.
TEST(FilePreviewLayout, PictureBelowTheTypeBoxListInTheBandBelow)
{
    const zvkFilePreviewLayout layout = zvkLayOutFilePreview(zvkRect(0, 0, 600, 450), zvkRect(100, 255, 315, 20),
                                                             zvkRect(100, 230, 315, 20), zvkRect(0, 0, 420, 260));
    // 600 - 415 - 10 wide, 3/4 of that high, as far below the type box as
    // the type box is below the name box.
    EXPECT_EQ(layout.picture, zvkRect(420, 280, 175, 131));
    EXPECT_EQ(layout.frameBox, zvkRect(420, 416, 30, 20));
    EXPECT_EQ(layout.slider, zvkRect(455, 416, 140, 20));
    EXPECT_EQ(layout.previousFrame, zvkRect(420, 441, 20, 20));
    EXPECT_EQ(layout.playStop, zvkRect(445, 441, 20, 20));
    EXPECT_EQ(layout.nextFrame, zvkRect(470, 441, 20, 20));
    EXPECT_EQ(layout.extract, zvkRect(495, 441, 100, 20));
    EXPECT_EQ(layout.list, zvkRect(5, 280, 410, 450 - 275 - 17));
}

TEST(FilePreviewLayout, TallerControlsMoveTheButtonsDown)
{
    const zvkFilePreviewLayout layout = zvkLayOutFilePreview(zvkRect(0, 0, 600, 450), zvkRect(100, 255, 315, 20),
                                                             zvkRect(100, 230, 315, 20), zvkRect(0, 0, 420, 260), 30);
    EXPECT_EQ(layout.slider, zvkRect(455, 416, 140, 30));
    EXPECT_EQ(layout.previousFrame, zvkRect(420, 451, 30, 30));
    EXPECT_EQ(layout.playStop, zvkRect(455, 451, 30, 30));
    EXPECT_EQ(layout.nextFrame, zvkRect(490, 451, 30, 30));
    EXPECT_EQ(layout.extract, zvkRect(525, 451, 70, 30));
}

/*
 * Checks the text and geometry helpers behind a file dialog by plain values, without opening a
 * window. Two helpers take strings apart: a filter entry into its description and patterns, and a
 * selection into full paths and their folder. Two compute positions: the dialog's corner over its
 * owner, and the extra controls beside the standard ones. The expected rectangles follow from the
 * input frame by whole-number arithmetic.
 */
#include "container/file_dialog_layout.h"

#include <gtest/gtest.h>

// Later bars belong to the patterns, so "A|b|c" leaves "b|c". An entry without a bar is all
// description with empty patterns, and a leading bar gives an empty description.
TEST(FileDialogLayout, FilterEntriesSplitAtTheFirstBar)
{
    using Split = std::pair<std::string, std::string>;
    EXPECT_EQ(zvkSplitFilterEntry("Images|*.bmp"), Split("Images", "*.bmp"));
    EXPECT_EQ(zvkSplitFilterEntry("All"), Split("All", ""));
    EXPECT_EQ(zvkSplitFilterEntry("A|b|c"), Split("A", "b|c"));
    EXPECT_EQ(zvkSplitFilterEntry("|*.avi"), Split("", "*.avi"));
}

TEST(FileDialogLayout, SelectionSplitsIntoPathsAndFolder)
{
    // One string is a complete path. With several, the first is the folder and the rest are bare
    // names to be joined to it. A slash is added only if the folder lacks one, and an empty
    // selection gives empty results.
    const struct {
        std::vector<std::string> strings;
        std::vector<std::string> paths;
        std::string directory;
    } cases[] = {
        {{"/data/a.bmp"}, {"/data/a.bmp"}, "/data/"},
        {{"/a.bmp"}, {"/a.bmp"}, "/"},
        {{"/data", "a.bmp", "b.avi", "c.bmp"}, {"/data/a.bmp", "/data/b.avi", "/data/c.bmp"}, "/data/"},
        {{"/data/", "x", "y"}, {"/data/x", "/data/y"}, "/data/"},
        {{}, {}, ""},
    };
    for (const auto& c : cases) {
        const zvkFileSelection selection = zvkSplitFileSelection(c.strings);
        EXPECT_EQ(selection.paths, c.paths);
        EXPECT_EQ(selection.directory, c.directory);
    }
}

TEST(FileDialogLayout, CentringDropsHalvesAndNeedsAnOwnerWithArea)
{
    // 100 + (801 - 400) / 2 = 300 and 50 + (601 - 300) / 2 = 200, each with its half pixel
    // dropped.
    EXPECT_EQ(zvkCentreOnOwner(zvkRect(100, 50, 801, 601), zvkPoint(400, 300)), zvkPoint(300, 200));
    // Towards zero when the dialog is larger than its owner.
    EXPECT_EQ(zvkCentreOnOwner(zvkRect(0, 0, 100, 100), zvkPoint(201, 301)), zvkPoint(-50, -100));
    // A zero width or a negative height gives no position at all, so callers must test the result
    // before using it.
    EXPECT_FALSE(zvkCentreOnOwner(zvkRect(10, 10, 0, 100), zvkPoint(50, 50)));
    EXPECT_FALSE(zvkCentreOnOwner(zvkRect(10, 10, 100, -1), zvkPoint(50, 50)));
}

TEST(FileDialogLayout, ExtraControlsStandInTheRightColumn)
{
    // Client 740 x 595, standard controls 525 x 348, folder bar, name and
    // type boxes near the bottom of the standard controls.
    const zvkFileDialogFrame frame{zvkRect(0, 0, 740, 595), zvkRect(0, 0, 525, 348), zvkRect(5, 5, 515, 20),
                                   zvkRect(5, 280, 515, 30), zvkRect(5, 314, 515, 30)};
    const zvkFileDialogLayout layout = zvkLayOutFileDialog(frame);
    // The folder bar and both boxes end at 5 + 515 = 520. The right column starts 5 further on.
    EXPECT_EQ(layout.boxRight, 520);
    // w = 740 - 520 - 10, h = the type box's height.
    EXPECT_EQ(layout.ok, zvkRect(525, 280, 210, 30));
    EXPECT_EQ(layout.cancel, zvkRect(525, 314, 210, 30));
    // 27 is the folder bar's bottom, 5 + 20, plus 2. The next button's 246 lies 34 above the name
    // box, the same step as from the name box at 280 to the type box at 314.
    EXPECT_EQ(layout.createFolder, zvkRect(525, 27, 210, 30));
    EXPECT_EQ(layout.selectAll, zvkRect(525, 246, 210, 30));
    // (276 + 25 + 30 + 2) / 2 - 30, twice as high.
    EXPECT_EQ(layout.previewCheck, zvkRect(525, 136, 210, 60));
    EXPECT_EQ(layout.shortHeight, 354);
}

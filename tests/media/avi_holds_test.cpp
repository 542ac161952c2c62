/*
 * Watches through openCount whether the video is open while holds on a zvkAVIFile come and go. A
 * successful Acquire and a frame that is not empty both count as holds, and the file closes when
 * the last hold ends, in whatever order they end. Without auto-close the file stays open with no
 * hold at all, until Reset.
 */
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_support.h"
#include "tests/media/avi_test_writer.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string twoFrameVideo(const TempDir& dir)
{
    return writeVideo(dir, "video.avi",
                      aviFile({.format = packedDib({}), .frames = {frameBytes(4, 1), frameBytes(4, 2)}}));
}

} // namespace

TEST(AviHolds, TheFileIsOpenOnlyWhileHeld)
{
    TempDir dir;
    const std::string path = twoFrameVideo(dir);
    zvkAVIFile reader;
    ASSERT_TRUE(reader.SetFile(path));
    EXPECT_EQ(openCount(path), 0);

    ASSERT_TRUE(reader.Acquire());
    EXPECT_EQ(openCount(path), 1);
    ASSERT_TRUE(reader.Acquire());
    EXPECT_EQ(openCount(path), 1);
    reader.Release();
    EXPECT_EQ(openCount(path), 1);
    reader.Release();
    EXPECT_EQ(openCount(path), 0);
    // More releases than holds change nothing.
    reader.Release();
    // Had the extra release driven the count below zero, this hold would not bring it back to one
    // and the file could stay closed.
    ASSERT_TRUE(reader.Acquire());
    EXPECT_EQ(openCount(path), 1);
    reader.Release();
    EXPECT_EQ(openCount(path), 0);
}

TEST(AviHolds, AFrameHoldsTheFileWhileItLives)
{
    TempDir dir;
    const std::string path = twoFrameVideo(dir);
    zvkAVIFile reader;
    ASSERT_TRUE(reader.SetFile(path));

    ASSERT_TRUE(reader.Acquire());
    zvkAVIFrame kept = reader.GetFrame(1);
    ASSERT_FALSE(kept.IsEmpty());
    reader.Release();
    EXPECT_EQ(openCount(path), 1);
    {
        const zvkAVIFrame copy = kept;
        // This gives up the hold of kept only; copy has its own, so its bytes stay readable and
        // the file stays open.
        kept.Release();
        EXPECT_TRUE(kept.IsEmpty());
        EXPECT_EQ(openCount(path), 1);
        EXPECT_EQ(copy.GetData()[40], 2);
        zvkAVIFrame moved = std::move(kept);
        EXPECT_TRUE(moved.IsEmpty());
    }
    EXPECT_EQ(openCount(path), 0);

    {
        zvkAVIFrame first = reader.GetFrame(0);
        zvkAVIFrame second;
        second = first;
        // The hold passes from first to third, while second keeps its own on the same bytes, so
        // both pointers agree.
        zvkAVIFrame third = std::move(first);
        EXPECT_EQ(openCount(path), 1);
        EXPECT_EQ(third.GetData(), second.GetData());
    }
    EXPECT_EQ(openCount(path), 0);
}

TEST(AviHolds, WithoutAutoCloseTheFileStaysOpenUntilReset)
{
    TempDir dir;
    const std::string path = twoFrameVideo(dir);
    zvkAVIFile reader;
    ASSERT_TRUE(reader.SetFile(path, 0, false));
    EXPECT_EQ(openCount(path), 1);
    ASSERT_TRUE(reader.Acquire());
    reader.Release();
    EXPECT_EQ(openCount(path), 1);
    EXPECT_FALSE(reader.GetFrame(0).IsEmpty());
    EXPECT_EQ(openCount(path), 1);
    reader.Reset();
    EXPECT_EQ(openCount(path), 0);
    EXPECT_FALSE(reader.IsFileSet());
    // Reset also brings back auto-close.
    ASSERT_TRUE(reader.SetFile(path));
    EXPECT_EQ(openCount(path), 0);
}

TEST(AviHolds, AFileThatCannotBeReopenedGivesNoFrames)
{
    TempDir dir;
    const std::string path = twoFrameVideo(dir);
    zvkAVIFile reader;
    ASSERT_TRUE(reader.SetFile(path));
    // SetFile left the file closed, so the next hold has to open it again by its path, which now
    // fails.
    fs::remove(path);
    EXPECT_FALSE(reader.Acquire());
    EXPECT_TRUE(reader.GetFrame(0).IsEmpty());
    // The information stays.
    EXPECT_EQ(reader.GetFrameCount(), 2);

    zvkAVIFile empty;
    EXPECT_FALSE(empty.Acquire());
    empty.Release();
    EXPECT_TRUE(empty.GetFrame(0).IsEmpty());
}

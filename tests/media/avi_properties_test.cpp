/*
 * Checks what zvkAVIFile reports about the file it was given: the parts of its path, its size, and
 * the values of the latest file when SetFile is called twice without a Reset between. It also
 * checks how the open mode passed to SetFile decides whether a read-only file is accepted.
 */
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_support.h"
#include "tests/media/avi_test_writer.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(AviProperties, ThePathIsTrimmedAndSplit)
{
    TempDir dir;
    const std::string bytes = aviFile({.format = packedDib({}), .frames = {frameBytes(4, 1)}});
    const std::string folder = dir.path().string();
    // The name ends before the last dot, so clip.v2.AVI gives clip.v2, and a leading dot starts no
    // extension. The file name is put together as name, dot and extension, so the dot appears even
    // when the extension is empty.
    const struct {
        const char* file;
        const char* fileName;
        const char* name;
    } cases[] = {
        {"clip.avi", "clip.avi", "clip"},
        {"clip.v2.AVI", "clip.v2.AVI", "clip.v2"},
        {"no extension", "no extension.", "no extension"},
        {".avi", ".avi.", ".avi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = writeVideo(dir, c.file, bytes);
        zvkAVIFile reader;
        ASSERT_TRUE(reader.SetFile(" \t" + path + " \n"));
        EXPECT_TRUE(reader.IsFileSet());
        EXPECT_EQ(reader.GetPath(), path);
        EXPECT_EQ(reader.GetFolder(), folder);
        EXPECT_EQ(reader.GetFileName(), c.fileName);
        EXPECT_EQ(reader.GetName(), c.name);
        EXPECT_EQ(reader.GetFileSize(), bytes.size());
    }
}

TEST(AviProperties, SettingAnotherFileReplacesEverything)
{
    TempDir dir;
    const std::string small = writeVideo(dir, "small.avi",
                                         aviFile({.format = packedDib({}), .frames = {frameBytes(4, 1)}}));
    // Five pixels of 3 bytes make 15, padded to 16, and two rows give the 32 bytes of a frame. The
    // negative height must come back with its sign.
    const std::string wide = writeVideo(dir, "wide.avi",
                                        aviFile({.format = packedDib({.width = 5, .height = -2}),
                                                 .frames = {frameBytes(32, 1), frameBytes(32, 2)}}));
    zvkAVIFile reader;
    ASSERT_TRUE(reader.SetFile(small));
    ASSERT_TRUE(reader.SetFile(wide));
    EXPECT_EQ(reader.GetName(), "wide");
    EXPECT_EQ(reader.GetFrameCount(), 2);
    EXPECT_EQ(reader.GetFrameWidth(), 5);
    EXPECT_EQ(reader.GetFrameHeight(), -2);
    EXPECT_EQ(frameBytesFrom(reader.GetFrame(1), 40), frameBytes(32, 2));
}

TEST(AviProperties, OpenModeOneRefusesAFileThatCannotBeWritten)
{
    TempDir dir;
    const std::string path = writeVideo(dir, "video.avi",
                                        aviFile({.format = packedDib({}), .frames = {frameBytes(4, 1)}}));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    zvkAVIFile reader;
    EXPECT_FALSE(reader.SetFile(path, 1));
    EXPECT_TRUE(reader.SetFile(path, 0));
    EXPECT_TRUE(reader.SetFile(path, 2));
    // With write permission back, mode 1 accepts the same file, which shows that the refusal came
    // from the permission and not from the mode.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(reader.SetFile(path, 1));
    EXPECT_FALSE(reader.GetFrame(0).IsEmpty());
}

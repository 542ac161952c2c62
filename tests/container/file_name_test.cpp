/*
 * Checks how a file name object parses, rewrites and looks up paths. A base given to
 * MakeRelativeTo or Normalize counts as a folder even if it looks like a file, which adds one step
 * up. Names with a drive letter are kept apart from those without one, and backslashes come back
 * as forward slashes. The path work is textual, while DirExists asks the disk.
 */
#include "container/file_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(FileName, RelativeToAFileTakenAsAFolder)
{
    struct Case {
        std::string path;
        std::string base;
        std::string relative;
    };
    // From /data/S01.yeb one step up reaches /data. The base with three levels needs three steps,
    // single and double dots are resolved first, a slash at the end of the base adds no step, and
    // $HOME and ~ stay literal text.
    const Case cases[] = {
        {"/data/img01.bmp", "/data/S01.yeb", "../img01.bmp"},
        {"/data/S01.yeb/x/1R.bmp", "/data/S01.yeb", "x/1R.bmp"},
        {"/other/1R.bmp", "/data/sub/S01.yeb", "../../../other/1R.bmp"},
        {"/data/./a/../img$HOME~.bmp", "/data/S01.yeb/", "../img$HOME~.bmp"},
        {"C:\\Data\\1R.bmp", "C:\\Data\\S01.yeb", "../1R.bmp"},
    };
    for (const Case& c : cases) {
        zvkFileName name(c.path);
        EXPECT_TRUE(name.MakeRelativeTo(c.base)) << c.path;
        EXPECT_EQ(name.GetFullPath(), c.relative) << c.path;
    }
}

TEST(FileName, DriveLetterNamesAreAbsoluteOnTheirOwnVolume)
{
    zvkFileName onDrive("D:\\Data\\1R.bmp");
    EXPECT_TRUE(onDrive.HasVolume());
    // No relative path leads from one volume to another. The call returns false and the name keeps
    // its absolute path, here and between D: and C: as well.
    EXPECT_FALSE(onDrive.MakeRelativeTo("/data/S01.yeb"));
    EXPECT_EQ(onDrive.GetFullPath(), "D:/Data/1R.bmp");
    EXPECT_FALSE(onDrive.MakeRelativeTo("C:/Data/S01.yeb"));
    // The name is already absolute, so the base plays no part.
    onDrive.Normalize("/data/S01.yeb");
    EXPECT_EQ(onDrive.GetFullPath(), "D:/Data/1R.bmp");
    EXPECT_EQ(onDrive.GetPath(false), "D:/Data");

    zvkFileName local("/data/1R.bmp");
    EXPECT_FALSE(local.HasVolume());
    EXPECT_FALSE(local.MakeRelativeTo("D:\\Data"));
    EXPECT_EQ(local.GetFullPath(), "/data/1R.bmp");
}

TEST(FileName, NormalizeResolvesStepsAgainstTheFolder)
{
    zvkFileName relative("../x/./1R.bmp");
    // The step up leaves /data/S01.yeb for /data, and the single dot vanishes.
    relative.Normalize("/data/S01.yeb");
    EXPECT_EQ(relative.GetFullPath(), "/data/x/1R.bmp");

    // There are three steps up but only two folders. The surplus step stops at the root.
    zvkFileName absolute("/a/b/../../../c.bmp");
    absolute.Normalize("/ignored");
    EXPECT_EQ(absolute.GetFullPath(), "/c.bmp");
}

TEST(FileName, FolderPartsNameAndSteps)
{
    zvkFileName name("/data/S01.yeb");
    EXPECT_EQ(name.GetName(), "S01");
    EXPECT_EQ(name.GetPath(false), "/data");
    EXPECT_EQ(name.GetPath(true), "/data/");
    // Without name and extension the object stands for a folder, which is why its full path ends
    // in a slash below.
    name.ClearNameAndExt();
    // AppendDir takes exactly one folder level: an empty part or one with a slash is refused.
    // Spaces and parentheses are allowed.
    EXPECT_FALSE(name.AppendDir(""));
    EXPECT_FALSE(name.AppendDir("a/b"));
    EXPECT_TRUE(name.AppendDir("S01 (QZRImages)"));
    EXPECT_EQ(name.GetFullPath(), "/data/S01 (QZRImages)/");
    EXPECT_EQ(name.GetPath(false), "/data/S01 (QZRImages)");

    TempDir temp;
    zvkFileName folder((temp / "file.txt").string());
    // Only the folder part is looked up, so this holds although file.txt was not created.
    EXPECT_TRUE(folder.DirExists());
    folder.AppendDir("missing");
    EXPECT_FALSE(folder.DirExists());
    // The same object must now answer differently, so the result may not be remembered from the
    // call before.
    std::filesystem::create_directory(temp / "missing");
    EXPECT_TRUE(folder.DirExists());
}

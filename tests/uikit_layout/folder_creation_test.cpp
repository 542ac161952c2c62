#include "uikit/folder_creation.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(MakeDirectoryPath, CreatesEveryMissingFolderOfAnAbsolutePath)
{
    TempDir temp;
    const fs::path target = temp / "a" / "b" / "Subject (frames)";
    EXPECT_TRUE(zvkMakeDirectoryPath(target.string()));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_TRUE(zvkDirectoryExists(target.string()));
    // Again, and with a trailing separator: everything is there already.
    EXPECT_TRUE(zvkMakeDirectoryPath(target.string() + "/"));

    // mkdir's 0777 under the umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat info;
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0777 & ~mask);
}

TEST(MakeDirectoryPath, RelativePathsStartAtTheCurrentFolder)
{
    TempDir temp;
    const fs::path before = fs::current_path();
    fs::current_path(temp.path());
    const bool made = zvkMakeDirectoryPath("x/y/z");
    fs::current_path(before);
    EXPECT_TRUE(made);
    EXPECT_TRUE(fs::is_directory(temp / "x" / "y" / "z"));
}

TEST(MakeDirectoryPath, FalseWhenAComponentIsAFile)
{
    TempDir temp;
    writeFileBytes(temp / "file", "x");
    EXPECT_FALSE(zvkMakeDirectoryPath((temp / "file" / "below").string()));
    EXPECT_FALSE(zvkMakeDirectoryPath((temp / "file").string()));
    EXPECT_FALSE(zvkDirectoryExists((temp / "file").string()));
    EXPECT_FALSE(zvkDirectoryExists((temp / "missing").string()));
}

/*
 * Creates folders in temporary directories through two functions with different contracts, and
 * compares the results with the file system. zvkMakeDirectoryPath creates each missing level and
 * also succeeds when the folder exists already. zvkMakeNewFolder makes a single folder under an
 * existing parent, and reports an illegal name, a taken name or a failure separately.
 */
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
    // The umask can only be read by setting it, so it was set to 0 and put back at once. With a
    // mask of 022 the expected mode is 0755.
    EXPECT_EQ(info.st_mode & 0777, 0777 & ~mask);
}

TEST(MakeDirectoryPath, RelativePathsStartAtTheCurrentFolder)
{
    TempDir temp;
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is put back before the result is
    // checked and before the temporary folder goes away.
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
    // An existing entry counts as success only if it is a folder; a file as the last component
    // fails just as one in the middle does.
    EXPECT_FALSE(zvkMakeDirectoryPath((temp / "file").string()));
    EXPECT_FALSE(zvkDirectoryExists((temp / "file").string()));
    EXPECT_FALSE(zvkDirectoryExists((temp / "missing").string()));
}

TEST(MakeNewFolder, MakesOneFolderUnderAFreeSingleNameAndTellsWhyNot)
{
    TempDir temp;
    writeFileBytes(temp / "file", "x");
    fs::create_directory(temp / "folder");
    // Both kinds of slash and the bar are refused, while spaces, parentheses and non-ASCII letters
    // pass. A taken name gives the same result for a file and for a folder.
    const struct {
        std::string parent;
        std::string name;
        zvkNewFolderResult result;
    } cases[] = {
        {temp.path().string(), "Visits (2024)", zvkNewFolderResult::Made},
        {temp.path().string() + "/", "Ирина", zvkNewFolderResult::Made},
        {temp.path().string(), "", zvkNewFolderResult::IllegalName},
        {temp.path().string(), ".", zvkNewFolderResult::IllegalName},
        {temp.path().string(), "..", zvkNewFolderResult::IllegalName},
        {temp.path().string(), "a/b", zvkNewFolderResult::IllegalName},
        {temp.path().string(), "a\\b", zvkNewFolderResult::IllegalName},
        {temp.path().string(), "a|b", zvkNewFolderResult::IllegalName},
        {temp.path().string(), "file", zvkNewFolderResult::NameTaken},
        {temp.path().string(), "folder", zvkNewFolderResult::NameTaken},
        {(temp / "missing").string(), "new", zvkNewFolderResult::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent + " + " + c.name);
        EXPECT_EQ(zvkMakeNewFolder(c.parent, c.name), c.result);
        // The name check looks at the name alone: "file" and "new" are single names although no
        // folder can be made for them here.
        EXPECT_EQ(zvkIsSingleName(c.name), c.result != zvkNewFolderResult::IllegalName);
        if (c.result == zvkNewFolderResult::Made) {
            EXPECT_TRUE(fs::is_directory(fs::path(c.parent) / c.name));
        }
    }
    EXPECT_TRUE(fs::is_regular_file(temp / "file"));
    // Refusing "a/b" must not leave a half-made "a" behind, and a missing parent is not created on
    // the way.
    EXPECT_FALSE(fs::exists(temp / "a"));
    EXPECT_FALSE(fs::exists(temp / "missing"));
}

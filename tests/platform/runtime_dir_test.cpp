/*
 * Checks which private folder runtimeDirectory picks from the environment, when it makes one and
 * when it returns nothing. Each test points XDG_RUNTIME_DIR or HOME at a temporary folder first,
 * since these variables belong to the whole process and keep the values of the test before.
 */
#include "platform/runtime_dir.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

mode_t modeOf(const std::filesystem::path& path)
{
    struct stat status { };
    EXPECT_EQ(stat(path.c_str(), &status), 0);
    // Drops the file type bits, so a folder with mode 040700 compares as 0700.
    return status.st_mode & 07777;
}

} // namespace

TEST(RuntimeDir, PrivateFolderUnderXdgRuntimeDir)
{
    TempDir runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    // With false the folder is looked up but not made, so the parent stays empty until the call
    // without an argument.
    EXPECT_FALSE(runtimeDirectory(false));
    EXPECT_TRUE(std::filesystem::is_empty(runtime.path()));
    const auto folder = runtimeDirectory();
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, runtime / "tamzo");
    EXPECT_EQ(modeOf(*folder), 0700u);
    EXPECT_EQ(runtimeDirectory(), folder);
    EXPECT_EQ(runtimeDirectory(false), folder);
}

TEST(RuntimeDir, FallsBackToCacheFolderInHome)
{
    TempDir home;
    unsetenv("XDG_RUNTIME_DIR");
    setenv("HOME", home.path().c_str(), 1);
    const auto folder = runtimeDirectory();
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, home / ".cache/tamzo/run");
    EXPECT_EQ(modeOf(*folder), 0700u);
    EXPECT_EQ(modeOf(home / ".cache/tamzo"), 0700u);
}

TEST(RuntimeDir, RefusesFolderOthersCanOpenOrALink)
{
    TempDir runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    std::filesystem::create_directory(runtime / "tamzo");
    // create_directory obeys the umask, so the mode is set explicitly.
    chmod((runtime / "tamzo").c_str(), 0755);
    EXPECT_FALSE(runtimeDirectory());
    EXPECT_EQ(modeOf(runtime / "tamzo"), 0755u); // left as it was

    std::filesystem::remove(runtime / "tamzo");
    std::filesystem::create_directory(runtime / "elsewhere");
    chmod((runtime / "elsewhere").c_str(), 0700);
    std::filesystem::create_directory_symlink(runtime / "elsewhere", runtime / "tamzo");
    EXPECT_FALSE(runtimeDirectory());

    std::filesystem::remove(runtime / "tamzo");
    std::filesystem::create_directory(runtime / "tamzo");
    chmod((runtime / "tamzo").c_str(), 0700);
    // Giving a folder to another owner needs root; other users skip this last check after the ones
    // above have run.
    if (geteuid() == 0)
        EXPECT_EQ(chown((runtime / "tamzo").c_str(), 65534, 65534), 0);
    else
        GTEST_SKIP() << "a folder of another owner needs root to make";
    EXPECT_FALSE(runtimeDirectory());
}

TEST(RuntimeDir, NothingWhenTheFolderCannotBeMade)
{
    TempDir runtime;
    // The parent does not exist either, and it is not made on the way.
    setenv("XDG_RUNTIME_DIR", (runtime / "missing/deeper").c_str(), 1);
    EXPECT_FALSE(runtimeDirectory());
}

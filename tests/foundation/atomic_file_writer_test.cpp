#include "foundation/atomic_file_writer.h"

#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::size_t entryCount(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

mode_t modeOf(const fs::path& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(AtomicFileWriter, NewFileGetsTheBytesAndTheUsualMode)
{
    TempDir dir;
    const mode_t mask = umask(027);
    ASSERT_TRUE(zvkWriteFileAtomically((dir / "new.bin").string(), "abc", 3));
    umask(mask);
    EXPECT_EQ(readFileBytes(dir / "new.bin"), "abc");
    EXPECT_EQ(modeOf(dir / "new.bin"), 0640u);
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST(AtomicFileWriter, ReplacedFileKeepsItsMode)
{
    TempDir dir;
    writeFileBytes(dir / "a.bmp", "old contents");
    chmod((dir / "a.bmp").c_str(), 0604);
    zvkAtomicFileWriter writer((dir / "a.bmp").string());
    ASSERT_TRUE(writer.IsOpen());
    EXPECT_EQ(fs::path(writer.GetTemporaryPath()).parent_path(), dir.path());
    ASSERT_TRUE(writer.Write(std::string("new")));
    EXPECT_EQ(readFileBytes(dir / "a.bmp"), "old contents");
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(readFileBytes(dir / "a.bmp"), "new");
    EXPECT_EQ(modeOf(dir / "a.bmp"), 0604u);
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST(AtomicFileWriter, FailuresLeaveTheTargetAndNoTemporary)
{
    TempDir dir;
    writeFileBytes(dir / "a.bmp", "old contents");
    {
        zvkAtomicFileWriter dropped((dir / "a.bmp").string());
        ASSERT_TRUE(dropped.Write(std::string("never committed")));
    }
    {
        zvkAtomicFileWriter failing((dir / "a.bmp").string());
        const std::string big(4096, 'x');
        ScopedFileSizeLimit limit(1000);
        EXPECT_FALSE(failing.Write(big));
        EXPECT_FALSE(failing.Write(std::string("x")));
        EXPECT_FALSE(failing.Commit());
    }
    EXPECT_EQ(readFileBytes(dir / "a.bmp"), "old contents");
    EXPECT_EQ(entryCount(dir.path()), 1u);

    zvkAtomicFileWriter nowhere((dir / "missing" / "a.bmp").string());
    EXPECT_FALSE(nowhere.IsOpen());
    EXPECT_FALSE(nowhere.Commit());
    EXPECT_FALSE(zvkWriteFileAtomically((dir / "sub/").string() , "x", 1));
}

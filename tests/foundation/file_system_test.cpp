/*
 * Checks path clean-up, file queries, write permission, time conversion and free space, using real
 * files in a TempDir where files are needed. The queries have to accept the same stray blanks and
 * trailing slashes that zvkNormalizePath removes. Two settings belong to the whole process and
 * stay changed after the test that sets them: the current folder and the TZ variable.
 */
#include "foundation/file_system.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <sys/stat.h>

using boost::posix_time::time_from_string;

namespace {

// tzset makes the C library read TZ again; a conversion could otherwise go on using the zone it
// had read before.
void setTimeZone(const char* zone)
{
    setenv("TZ", zone, 1);
    tzset();
}

// Masks out the file type, which st_mode holds beside the nine permission bits.
mode_t permissions(const std::filesystem::path& path)
{
    struct stat info;
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    return info.st_mode & 0777;
}

} // namespace

TEST(FileSystem, NormalizePath)
{
    // A path of blanks ends up empty, but a path of slashes keeps one, because the root must not
    // turn into an empty path.
    const struct {
        std::string path, normalized;
    } cases[] = {
        {"", ""},
        {" \t ", ""},
        {"/", "/"},
        {"///", "/"},
        {" /", "/"},
        {"  /data/dir/ \n", "/data/dir"},
        {"/data//", "/data"},
        {"data", "data"},
        {"C:", "C:"},       // drive letters mean nothing here
        {"dir\\", "dir\\"}, // nor does a backslash
        {"/a b/c d", "/a b/c d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkNormalizePath(c.path), c.normalized) << '"' << c.path << '"';
}

TEST(FileSystem, GetFullPath)
{
    TempDir dir;
    // Relative rows are joined to the current folder, so it has to be the one that cwd names.
    std::filesystem::current_path(dir.path());
    const std::string cwd = dir.path().string();
    // The slash at the end of "/a/./b/" stays, unlike in zvkNormalizePath, and ".." at the root
    // stays at the root.
    const struct {
        std::string path, full;
    } cases[] = {
        {"", ""},
        {"/", "/"},
        {"/a/b/../c", "/a/c"},
        {"/a/./b/", "/a/b/"},
        {"/..", "/"},
        {"name", cwd + "/name"},
        {"./x/../y.bmp", cwd + "/y.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkGetFullPath(c.path), c.full) << '"' << c.path << '"';
}

TEST(FileSystem, ExistenceKindAndWritability)
{
    TempDir dir;
    writeFileBytes(dir / "file", "x");
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink(dir / "gone", dir / "dangling");
    // The system refuses a slash after a regular file, so the second row passes only if the path
    // is cleaned up before the query. The dangling link exists as a folder entry but counts as
    // missing, because its target is.
    const struct {
        std::string path;
        bool exists, isDirectory, writable;
    } cases[] = {
        {dir / "file", true, false, true},
        {" " + (dir / "file").string() + "/ ", true, false, true},
        {dir / "folder", true, true, true},
        {(dir / "folder").string() + "//", true, true, true},
        {dir / "missing", false, false, false},
        {dir / "dangling", false, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zvkFileExists(c.path), c.exists) << c.path;
        EXPECT_EQ(zvkIsDirectory(c.path), c.isDirectory) << c.path;
        EXPECT_EQ(zvkIsWritable(c.path), c.writable) << c.path;
    }
}

TEST(FileSystem, SetReadOnlyTakesAndGivesBackWritePermission)
{
    TempDir dir;
    const auto path = dir / "file";
    writeFileBytes(path, "x");
    // Starting with group write tells two rules apart: taking permission away strips it from
    // everyone, 0664 to 0444, while giving it back restores the owner's alone, 0444 to 0644.
    std::filesystem::permissions(path, std::filesystem::perms(0664));

    // The flag says whether writing is allowed, so false makes the file read-only.
    EXPECT_TRUE(zvkSetReadOnly(path.string() + " ", false));
    EXPECT_EQ(permissions(path), 0444u);
    EXPECT_FALSE(zvkIsWritable(path));

    EXPECT_TRUE(zvkSetReadOnly(path, true));
    EXPECT_EQ(permissions(path), 0644u);
    EXPECT_TRUE(zvkIsWritable(path));

    EXPECT_FALSE(zvkSetReadOnly(dir / "missing", true));
}

TEST(FileSystem, FileTimeToLocalTime)
{
    setTimeZone("UTC0");
    // Fractions are cut, not rounded: 123999999 ns gives .123. Nanoseconds count forward from the
    // second even before 1970, so -1 s with 999000000 ns is one millisecond before the epoch.
    // Years 1400 to 9999 are valid, and one second past either end gives not_a_date_time, marked
    // here by a null text.
    const struct {
        std::int64_t seconds;
        std::int32_t nanoseconds;
        const char* local;
    } cases[] = {
        {0, 0, "1970-01-01 00:00:00"},
        {1204030676, 123999999, "2008-02-26 12:57:56.123"},
        {-1, 999000000, "1969-12-31 23:59:59.999"},
        {-17987443200, 0, "1400-01-01 00:00:00"},
        {253402300799, 0, "9999-12-31 23:59:59"},
        {-17987443201, 0, nullptr}, // 1399
        {253402300800, 0, nullptr}, // 10000
        {std::numeric_limits<std::int64_t>::max(), 0, nullptr},
        {std::numeric_limits<std::int64_t>::min(), 0, nullptr},
        // Years that would wrap around 16 bits into the valid range
        {(std::int64_t{65536 + 2000 - 1970} * 36524 / 100) * 86400, 0, nullptr},
    };
    for (const auto& c : cases) {
        const auto local = zvkFileTimeToLocalTime({c.seconds, c.nanoseconds});
        if (c.local)
            EXPECT_EQ(local, time_from_string(c.local)) << c.seconds;
        else
            EXPECT_TRUE(local.is_not_a_date_time()) << c.seconds << ' ' << local;
    }

    // EST5 lies five hours behind UTC, so the epoch falls on 19:00 of the evening before.
    setTimeZone("EST5");
    EXPECT_EQ(zvkFileTimeToLocalTime({0, 0}), time_from_string("1969-12-31 19:00:00"));
}

TEST(FileSystem, DiskFreeSpace)
{
    TempDir dir;
    EXPECT_GT(zvkGetDiskFreeSpace(dir.path()), 0u);
    EXPECT_EQ(zvkGetDiskFreeSpace(dir / "missing"), 0u);
}

/*
 * Checks the search for a file whose last path element may hold wild cards or differ in case from
 * the name on disk. zvkFindFile fills a zvkFindData with the name, kind, size and times of the one
 * entry it settles on, and the functions for existence, size and times take the same kind of path.
 * Each test builds its own folder, but the current folder and the time zone that two of them set
 * stay changed for the process.
 */
#include "foundation/find_file.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

TEST(FindFile, WildCardsAndCase)
{
    TempDir dir;
    // Same.txt and same.txt must exist side by side, so the temporary folder has to be on a file
    // system that tells case apart.
    for (const char* name :
         {"Image01.BMP", "image02.bmp", "notes.txt", "жук.txt", "[a].txt", "a.txt", "Same.txt", "same.txt", ".hidden"})
        writeFileBytes(dir / name, name);
    std::filesystem::create_directory(dir / "Sub.bmp");

    // When several names match, the exact spelling wins, then the lowest in byte order. Capitals
    // sort before small letters, so "*.TXT" gives Same.txt ahead of a.txt and notes.txt. A star
    // may stand for nothing, as in "*.hidden"; a question mark may not, as "notes.txt?" shows.
    const struct {
        std::string pattern;
        const char* found;
    } cases[] = {
        {"*.bmp", "Image01.BMP"}, // the first in byte order
        {"IMAGE02.BMP", "image02.bmp"},
        {"image0?.bmp", "Image01.BMP"},
        {"image?2.*", "image02.bmp"},
        {"*2*", "image02.bmp"},
        {"s*.bmp", "Sub.bmp"},
        {"*.TXT", "Same.txt"},
        {"?.TXT", "a.txt"},
        {"n?tes.txt", "notes.txt"},
        {"n*t*s.t?t", "notes.txt"},
        {"ЖУК.TXT", "жук.txt"},
        {"?ук.txt", "жук.txt"}, // one wild card for one two-byte character
        {"??ук.txt", nullptr},
        {"[a].txt", "[a].txt"},   // brackets are no wild cards
        {"same.txt", "same.txt"}, // the exact spelling wins
        {"SAME.txt", "Same.txt"},
        {"*.hidden", ".hidden"},
        {"*.avi", nullptr},
        {"notes", nullptr},
        {"notes.txt?", nullptr},
        {"*", ".hidden"}, // never "." or ".."
    };
    for (const auto& c : cases) {
        zvkFindData data;
        const bool found = zvkFindFile(dir / c.pattern, data);
        EXPECT_EQ(found, c.found != nullptr) << c.pattern;
        // Without the second condition, an unexpected match would compare the name with a null
        // pointer.
        if (found && c.found) {
            EXPECT_EQ(data.name, c.found) << c.pattern;
            EXPECT_EQ(zvkFindFileExists(dir / c.pattern), true) << c.pattern;
        }
    }
}

TEST(FindFile, DescribesFilesAndFolders)
{
    TempDir dir;
    writeFileBytes(dir / "five", "12345");
    std::filesystem::create_directory(dir / "folder");

    zvkFindData data;
    ASSERT_TRUE(zvkFindFile(" " + (dir / "five").string() + "/ ", data));
    EXPECT_EQ(data.name, "five");
    EXPECT_FALSE(data.isDirectory);
    EXPECT_EQ(data.size, 5u);
    EXPECT_EQ(zvkGetFileSize(dir / "five"), 5u);

    ASSERT_TRUE(zvkFindFile(dir / "FOLDER", data));
    EXPECT_EQ(data.name, "folder");
    EXPECT_TRUE(data.isDirectory);
    // The same data object held the file's size of 5 before, so 0 shows that the size is set for
    // folders too.
    EXPECT_EQ(data.size, 0u);
}

TEST(FindFile, RelativePathsSearchTheCurrentFolder)
{
    TempDir dir;
    writeFileBytes(dir / "here.txt", "");
    std::filesystem::current_path(dir.path());
    EXPECT_TRUE(zvkFindFileExists("HERE.*"));
    EXPECT_TRUE(zvkFindFileExists("./here.txt"));
}

TEST(FindFile, LinksToFoldersAreNotFollowed)
{
    TempDir dir;
    writeFileBytes(dir / "target", "123");
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink(dir / "target", dir / "file_link");
    std::filesystem::create_symlink(dir / "folder", dir / "folder_link");
    std::filesystem::create_symlink(dir / "gone", dir / "dangling");

    zvkFindData data;
    ASSERT_TRUE(zvkFindFile(dir / "file_link", data));
    // These are the 3 bytes of the target; the link's own size would be the length of the path it
    // stores.
    EXPECT_EQ(data.size, 3u);
    ASSERT_TRUE(zvkFindFile(dir / "folder_link", data));
    // The link is found but not called a folder, so a walk that goes down by isDirectory stays out
    // of linked folders.
    EXPECT_FALSE(data.isDirectory);
    // The entry itself counts here, whereas zvkFileExists says false for a link without a target.
    EXPECT_TRUE(zvkFindFileExists(dir / "dangling"));
}

TEST(FindFile, MissingPathsGiveNothing)
{
    TempDir dir;
    // Besides missing names, these are paths with no last element to search for: the root, an
    // empty path and one that trims down to the root.
    const std::string cases[] = {(dir / "missing").string(), (dir / "missing" / "*").string(), "/", "", " / "};
    for (const auto& path : cases) {
        EXPECT_FALSE(zvkFindFileExists(path)) << path;
        EXPECT_EQ(zvkGetFileSize(path), 0u) << path;
        EXPECT_TRUE(zvkGetFileCreationTime(path).is_not_a_date_time()) << path;
        EXPECT_TRUE(zvkGetFileModificationTime(path).is_not_a_date_time()) << path;
    }
    zvkFindData data;
    // A name set beforehand shows that a failed search doesn't overwrite it.
    data.name = "kept";
    EXPECT_FALSE(zvkFindFile(dir / "missing", data));
    EXPECT_EQ(data.name, "kept");
}

TEST(FindFile, TimesAreLocal)
{
    setenv("TZ", "EST5", 1);
    tzset();
    TempDir dir;
    const auto path = dir / "dated";
    writeFileBytes(path, "x");
    // The two times differ so that a mix-up of the fields would show. The second is 12:57:56 UTC,
    // which EST5 turns into 07:57:56.
    const timespec times[2] = {{1000000000, 0}, {1204030676, 250000000}}; // access, modification
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

    EXPECT_EQ(zvkGetFileModificationTime(path), boost::posix_time::time_from_string("2008-02-26 07:57:56.250"));
    zvkFindData data;
    ASSERT_TRUE(zvkFindFile(path, data));
    // The search data keeps plain seconds since 1970, so the time zone doesn't shift them.
    EXPECT_EQ(data.accessTime.seconds, 1000000000);

    // The birth time where the file system keeps one, else the modification time.
    struct statx info;
    ASSERT_EQ(statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &info), 0);
    const auto created = zvkGetFileCreationTime(path);
    const zvkFileTime birth{info.stx_btime.tv_sec, static_cast<std::int32_t>(info.stx_btime.tv_nsec)};
    // The mask tells whether the kernel filled in the birth time; without that bit the field means
    // nothing.
    EXPECT_EQ(created,
              (info.stx_mask & STATX_BTIME) ? zvkFileTimeToLocalTime(birth) : zvkGetFileModificationTime(path));
}

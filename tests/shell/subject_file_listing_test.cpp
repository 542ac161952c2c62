/*
 * Checks the recursive search for subject files on real folder trees. The first test covers which
 * names match, the sort order, links and unusable starting points. The second covers folders that
 * may not be read, and needs a process without root's rights, so its listing runs in a child that
 * reports back a single character.
 */
#include "shell/subject_file_listing.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

TEST(SubjectFileListing, EverySubjectFileBelowTheFolderSortedByPath)
{
    TempDir root;
    const fs::path samples = root / "Eng";
    // The extension matches in either case, and hidden files and folders count. A bare "yeb", a
    // further extension as in "e.yeb.bak" and a longer one as in "z.yebx" do not match.
    for (const char* name : {"b.yeb", "A.YEB", ".hidden.yeb", "sub/c.Yeb", "sub/.inner/d.yeb", "x.txt", "yeb",
                             "sub/e.yeb.bak", "z.yebx"}) {
        fs::create_directories((samples / name).parent_path());
        writeFileBytes(samples / name, "x");
    }
    // A folder that links back to its parent, and one that leads elsewhere:
    // neither is entered.
    fs::create_directory_symlink(samples, samples / "sub" / "loop");
    fs::create_directories(root / "elsewhere");
    writeFileBytes(root / "elsewhere" / "f.yeb", "x");
    fs::create_directory_symlink(root / "elsewhere", samples / "link");

    // The order is that of the characters' codes: "." before "A", "A" before "b", and "sub/.inner"
    // before "sub/c.Yeb".
    const std::vector<std::string> expected = {
        (samples / ".hidden.yeb").string(),      (samples / "A.YEB").string(),     (samples / "b.yeb").string(),
        (samples / "sub/.inner/d.yeb").string(), (samples / "sub/c.Yeb").string(),
    };
    EXPECT_EQ(zvkListSubjectFiles(samples.string()), expected);
    EXPECT_TRUE(zvkListSubjectFiles((root / "missing").string()).empty());
    EXPECT_TRUE(zvkListSubjectFiles((samples / "b.yeb").string()).empty());
}

// Root reads every folder, so the walk runs in a child that first becomes
// nobody; it reports the files found and the folders it could not read.
TEST(SubjectFileListing, UnreadableFoldersAreSkippedAndCounted)
{
    TempDir root;
    const fs::path samples = root / "Eng";
    for (const char* name : {"a.yeb", "open/b.yeb", "locked/c.yeb", "open/locked/d.yeb"}) {
        fs::create_directories((samples / name).parent_path());
        writeFileBytes(samples / name, "x");
    }
    // The child may be another user than the owner, so each folder on the way to the readable
    // files has to admit others.
    const auto everyoneReads = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
        fs::perms::others_read | fs::perms::others_exec;
    for (const fs::path& folder : {root.path(), samples, samples / "open"})
        fs::permissions(folder, everyoneReads);
    const std::vector<fs::path> locked = {samples / "locked", samples / "open" / "locked"};
    // Run as root, the locked folders stay open to root and shut out the child's user; otherwise
    // the owner is the one to be shut out, which takes no permissions at all.
    for (const fs::path& folder : locked)
        fs::permissions(folder, geteuid() == 0 ? fs::perms::owner_all : fs::perms::none);

    ChildProcess child([&samples] {
        // The group goes first: once setuid has given up root, setgid would be refused.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return '!';
        std::size_t unreadable = 0;
        const std::vector<std::string> files = zvkListSubjectFiles(samples.string(), &unreadable);
        // The list is compared in the child, and only a correct one lets the count through as a
        // digit, so two locked folders give '2'. A wrong list gives '?', a failed change of user
        // '!'.
        const bool expected = files ==
            std::vector<std::string>{(samples / "a.yeb").string(), (samples / "open/b.yeb").string()};
        return expected ? static_cast<char>('0' + unreadable) : '?';
    });
    EXPECT_EQ(child.report(), '2');
    child.end(0);
    // Opened again so that the owner can delete the tree.
    for (const fs::path& folder : locked)
        fs::permissions(folder, fs::perms::owner_all);
}

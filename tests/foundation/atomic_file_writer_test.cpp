/*
 * Checks that a file is replaced as a whole or not at all. The tests write through
 * zvkAtomicFileWriter or the one-call zvkWriteFileAtomically, then read the target back and count
 * the folder's entries, so that a left-over temporary shows up as an extra entry. Child processes
 * play writers that are killed halfway, and hand-made names probe which left-overs the next write
 * of the same target removes.
 */
#include "foundation/atomic_file_writer.h"

#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::size_t entryCount(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The mask drops the file type from st_mode and keeps the permission, set-id and sticky bits.
mode_t modeOf(const fs::path& path)
{
    struct stat info { };
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(AtomicFileWriter, NewFileGetsTheBytesAndTheUsualMode)
{
    TempDir dir;
    // With 027 the usual creation mode 0666 becomes 0640: the group loses writing and others lose
    // everything.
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
    // A common umask such as 022 would give 0644, so finding 0604 after the commit shows that the
    // mode came from the old file.
    chmod((dir / "a.bmp").c_str(), 0604);
    zvkAtomicFileWriter writer((dir / "a.bmp").string());
    ASSERT_TRUE(writer.IsOpen());
    // Both files must lie on one file system, as a rename can replace the target in one step only
    // there.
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
        // Destroyed without Commit, the writer must drop its temporary and leave the target alone.
        zvkAtomicFileWriter dropped((dir / "a.bmp").string());
        ASSERT_TRUE(dropped.Write(std::string("never committed")));
    }
    {
        zvkAtomicFileWriter failing((dir / "a.bmp").string());
        const std::string big(4096, 'x');
        ScopedFileSizeLimit limit(1000);
        EXPECT_FALSE(failing.Write(big));
        // One failed write spoils the writer for good: a later small write and the commit are
        // refused too, since the temporary lacks bytes in the middle.
        EXPECT_FALSE(failing.Write(std::string("x")));
        EXPECT_FALSE(failing.Commit());
    }
    EXPECT_EQ(readFileBytes(dir / "a.bmp"), "old contents");
    EXPECT_EQ(entryCount(dir.path()), 1u);

    zvkAtomicFileWriter nowhere((dir / "missing" / "a.bmp").string());
    EXPECT_FALSE(nowhere.IsOpen());
    EXPECT_FALSE(nowhere.Commit());
    EXPECT_FALSE(zvkWriteFileAtomically((dir / "sub/").string(), "x", 1));
}

namespace {

// The temporaries of a target in its folder.
std::vector<std::string> temporariesOf(const fs::path& target)
{
    std::vector<std::string> found;
    // For "a.bmp" the prefix is ".a.bmp.", which the target itself does not have, so it is not
    // counted.
    const std::string prefix = "." + target.filename().string() + ".";
    for (const auto& entry : fs::directory_iterator(target.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix))
            found.push_back(name);
    }
    return found;
}

// A process that starts writing the target and then stays, until killed,
// holding its temporary.
std::unique_ptr<ChildProcess> writerThatStays(const fs::path& target)
{
    return std::make_unique<ChildProcess>([target] {
        // Deleting the writer would drop its temporary before the test can kill the process.
        auto* writer = new zvkAtomicFileWriter(target.string()); // left for the process's end
        return writer->Write(std::string("half")) ? 'w' : 'x';
    });
}

} // namespace

TEST(AtomicFileWriter, AKilledWritersTemporaryGoesWithTheNextWriteOfItsTarget)
{
    TempDir dir;
    const fs::path target = dir / "a.bmp";
    writeFileBytes(target, "old");
    std::unique_ptr<ChildProcess> alive = writerThatStays(target);
    ASSERT_EQ(alive->report(), 'w');
    // The second writer starts while the first still lives, so this also checks that a starting
    // writer spares a temporary in use.
    std::unique_ptr<ChildProcess> killed = writerThatStays(target);
    ASSERT_EQ(killed->report(), 'w');
    // SIGKILL cannot be caught, so no destructor in the child gets to remove the temporary.
    killed->end(SIGKILL);
    ASSERT_EQ(temporariesOf(target).size(), 2u) << "a live writer's temporary went";

    ASSERT_TRUE(zvkWriteFileAtomically(target.string(), "new", 3));
    EXPECT_EQ(readFileBytes(target), "new");
    EXPECT_EQ(temporariesOf(target).size(), 1u) << "the killed writer's temporary is still there, or the live one went";

    alive->end(SIGKILL);
    ASSERT_TRUE(zvkWriteFileAtomically(target.string(), "newer", 5));
    EXPECT_TRUE(temporariesOf(target).empty());
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST(AtomicFileWriter, OnlyUnheldTemporariesOfTheTargetAreRemoved)
{
    TempDir dir;
    const fs::path target = dir / "a.bmp";
    const std::string own = std::to_string(getpid());
    // A removable name is a dot, the target's name, a dot, digits, ".tmp-" and exactly six letters
    // or digits. The rows marked false depart from that, for example with five or seven characters
    // at the end, an underscore, or no digits.
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        // A live process's id in the name: nobody holds the file all the same.
        {".a.bmp." + own + ".tmp-Ab3dE9", true},
        {".a.bmp.1.tmp-zzzzzz", true},
        {".a.bmp.Ab3dE9", false}, // no process in the name
        {".a.bmp.1.tmp-Ab3dE", false},
        {".a.bmp.1.tmp-Ab3dE99", false},
        {".a.bmp.1.tmp-Ab3d_9", false},
        {".a.bmp..tmp-Ab3dE9", false},
        {".a.bmp.x1.tmp-Ab3dE9", false},
        {"a.bmp.1.tmp-Ab3dE9", false},
        {".b.bmp.1.tmp-Ab3dE9", false},     // another target's
        {".a.bmp.bak.1.tmp-Ab3dE9", false}, // the temporary of "a.bmp.bak"
    };
    for (const auto& c : cases)
        writeFileBytes(dir / c.name, "left");
    // "folder" and "linked" have six letters, so both names fit the pattern, yet neither entry is
    // a regular file. The link leads to a file that stays, so judging by what it points to would
    // be wrong.
    fs::create_directory(dir / ".a.bmp.2.tmp-folder");
    fs::create_symlink(dir / ".b.bmp.1.tmp-Ab3dE9", dir / ".a.bmp.3.tmp-linked");

    ASSERT_TRUE(zvkWriteFileAtomically(target.string(), "new", 3));
    for (const auto& c : cases)
        EXPECT_EQ(!fs::exists(dir / c.name), c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / ".a.bmp.2.tmp-folder"));
    EXPECT_TRUE(fs::is_symlink(dir / ".a.bmp.3.tmp-linked"));
}

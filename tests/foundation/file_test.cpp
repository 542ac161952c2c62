/*
 * Checks zvkFile on real files: opening modes, positions, exact lengths, write locks and release
 * of the handle. The position tests use DigitsFile, where each byte names its own offset, so a
 * single read tells where the file stands. Results that the object alone could misreport are
 * compared with the bytes on disk or with the number of handles the process has open.
 */
#include "foundation/file.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sys/stat.h>

namespace {

// Counts the entries of the process's descriptor folder on Linux. The iterator's own handle is
// part of every count, so only the difference between two calls means anything.
std::size_t openHandles()
{
    const std::filesystem::directory_iterator handles("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(handles), end(handles)));
}

// A file holding "0123456789", open for reading and writing.
struct DigitsFile {
    // Declared before the file, so it is destroyed after it: the handle is closed before the
    // folder goes. The path below is built from it as well.
    TempDir dir;
    std::filesystem::path path = dir / "digits";
    zvkFile file;
    DigitsFile()
    {
        writeFileBytes(path, "0123456789");
        EXPECT_TRUE(file.Open(path, zvkFile::OpenExisting, zvkFile::ReadWrite, 0));
    }
    // Reading moves the position on by one, which later seeks from the current position must allow
    // for. The '?' matches no expected byte if the read stores nothing.
    char next()
    {
        char c = '?';
        EXPECT_TRUE(file.Read(&c, 1));
        return c;
    }
};

} // namespace

TEST(File, ModesWithExistingAndMissingFiles)
{
    // Mode 1 needs a missing file, modes 3, 4 and 7 need an existing one, and 0 and 2 take either.
    // Modes 0 and 4 empty what was there. Mode 4 with access 0 is refused, and the refusal must
    // come before the old content is lost.
    const struct {
        int mode;
        int access;
        bool existing;
        bool opens;
        const char* contentAfter; // null: there is no file afterwards
    } cases[] = {
        {0, 1, true, true, ""},        {0, 1, false, true, ""},       {1, 1, true, false, "old"},
        {1, 1, false, true, ""},       {2, 1, true, true, "old"},     {2, 1, false, true, ""},
        {3, 1, true, true, "old"},     {3, 1, false, false, nullptr}, {4, 1, true, true, ""},
        {4, 1, false, false, nullptr}, {4, 0, true, false, "old"},    {7, 1, true, true, "old"},
        {7, 1, false, false, nullptr}, {3, 0, true, true, "old"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto path = dir / "file.bin";
        if (c.existing)
            writeFileBytes(path, "old");
        const std::string label = "mode " + std::to_string(c.mode) + " access " + std::to_string(c.access) +
            (c.existing ? " existing" : " missing");
        {
            // Lives in its own block so that the file is closed before its content is read back.
            zvkFile file(path, c.mode, c.access, 1);
            EXPECT_EQ(file.IsOpen(), c.opens) << label;
            EXPECT_EQ(file.GetPath(), c.opens ? path.string() : "") << label;
        }
        EXPECT_EQ(std::filesystem::exists(path), c.contentAfter != nullptr) << label;
        if (c.contentAfter) {
            EXPECT_EQ(readFileBytes(path), c.contentAfter) << label;
        }
    }
}

TEST(File, KeepsTheFullPathUntilClosed)
{
    TempDir dir;
    writeFileBytes(dir / "a", "x");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    zvkFile file;
    EXPECT_TRUE(file.Open("./a", zvkFile::OpenExisting, zvkFile::ReadOnly, 0));
    // The path was made absolute when the file was opened, so leaving the folder must not change
    // what GetPath returns.
    std::filesystem::current_path(previous);
    EXPECT_EQ(file.GetPath(), (dir / "a").string());

    // A failed Open still gives up the file that was open before: neither its handle nor its path
    // remains.
    EXPECT_FALSE(file.Open(dir / "missing", zvkFile::OpenExisting, zvkFile::ReadOnly, 0));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetPath(), "");
}

TEST(File, FoldersCannotBeOpened)
{
    TempDir dir;
    // The system's open accepts a folder for reading when nothing is to be created, so zvkFile has
    // to refuse it itself.
    for (int mode : {2, 3}) {
        zvkFile file(dir.path(), mode, zvkFile::ReadOnly, 0);
        EXPECT_FALSE(file.IsOpen()) << mode;
    }
}

TEST(File, DestructionAndCloseReleaseTheHandle)
{
    TempDir dir;
    const std::size_t before = openHandles();
    {
        zvkFile file(dir / "f", zvkFile::CreateAlways, zvkFile::ReadWrite, 0);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(openHandles(), before + 1);
        file.Open(dir / "f", zvkFile::OpenExisting, zvkFile::ReadOnly, 0); // the first handle is closed
        EXPECT_EQ(openHandles(), before + 1);
    }
    EXPECT_EQ(openHandles(), before);
}

TEST(File, SeekOrigins)
{
    DigitsFile f;
    // The rows share one file and can't be reordered, since each read moves the position for the
    // next row.
    const struct {
        std::int64_t distance;
        int origin;
        char next;
    } cases[] = {
        {2, zvkFile::FromBeginning, '2'},
        {-3, zvkFile::FromEnd, '7'},
        {1, zvkFile::FromCurrent, '9'},      // from 8, after reading '7'
        {-4, zvkFile::FromCurrent, '6'},     // from 10
        {5, 9, '5'},                         // an unknown origin counts from the beginning
        {-100, zvkFile::FromBeginning, '6'}, // before the beginning: stays after '5'
    };
    // The comma expression makes the seek happen before the byte is read.
    for (const auto& c : cases)
        EXPECT_EQ((f.file.Seek(c.distance, c.origin), f.next()), c.next) << c.distance << " from " << c.origin;
}

TEST(File, PositionsBeyondFourGigabytes)
{
    DigitsFile f;
    // This is 5 GiB plus 3. Cut to 32 bits it would become 1 GiB plus 3, and the size check below
    // would fail.
    const std::int64_t far = (std::int64_t{5} << 30) + 3;
    // Seeking past the end is allowed; the write then leaves a hole, which takes no disk space on
    // file systems with sparse files.
    f.file.Seek(far, zvkFile::FromBeginning);
    ASSERT_TRUE(f.file.Write("z", 1));
    EXPECT_EQ(f.file.GetSize(), static_cast<std::uint64_t>(far) + 1);
    f.file.Seek(-1, zvkFile::FromEnd);
    EXPECT_EQ(f.next(), 'z');
    // Reading 'z' left the position at far + 1, so going back by that much lands on byte 0.
    f.file.Seek(-far - 1, zvkFile::FromCurrent);
    EXPECT_EQ(f.next(), '0');
}

TEST(File, TruncateEndsTheFileAtThePosition)
{
    DigitsFile f;
    f.file.Seek(4, zvkFile::FromBeginning);
    f.file.Truncate();
    EXPECT_EQ(f.file.GetSize(), 4u);
    f.file.Close();
    EXPECT_EQ(readFileBytes(f.path), "0123");
}

TEST(File, ReadsAndWritesExactLengthsOnly)
{
    DigitsFile f;
    char buffer[16] = {};
    EXPECT_TRUE(f.file.Read(buffer, 4));
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_FALSE(f.file.Read(buffer, 7)); // only six bytes are left
    // Asking for no bytes succeeds on an open file, even right after a failed read; on a closed
    // file it fails.
    EXPECT_TRUE(f.file.Read(buffer, 0));

    // The failed read may have moved the position, so the write needs this seek to land at the
    // end: 10 + 2 = 12 bytes.
    f.file.Seek(0, zvkFile::FromEnd);
    EXPECT_TRUE(f.file.Write("ab", 2));
    EXPECT_EQ(f.file.GetSize(), 12u);
    f.file.Close();
    EXPECT_EQ(readFileBytes(f.path), "0123456789ab");

    zvkFile readOnly(f.path, zvkFile::OpenExisting, zvkFile::ReadOnly, 1);
    EXPECT_FALSE(readOnly.Write("c", 1));
    EXPECT_EQ(readFileBytes(f.path), "0123456789ab");
}

TEST(File, ClosedFilesDoNothing)
{
    zvkFile file;
    char c = 0;
    EXPECT_FALSE(file.Read(&c, 1));
    EXPECT_FALSE(file.Write(&c, 1));
    EXPECT_FALSE(file.Read(&c, 0));
    EXPECT_EQ(file.GetSize(), 0u);
    file.Seek(1, zvkFile::FromBeginning);
    file.Truncate();
    EXPECT_FALSE(file.IsOpen());
}

TEST(File, OnlyRegularFilesAreReadWhole)
{
    TempDir dir;
    writeFileBytes(dir / "data", "bytes");
    writeFileBytes(dir / "empty", "");
    std::filesystem::create_symlink(dir / "data", dir / "link");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // Counted after the setup, so the check at the end also finds handles left behind by refused
    // opens.
    const std::size_t handles = openHandles();

    const struct {
        std::filesystem::path path;
        bool reads;
        const char* content;
    } cases[] = {
        {dir / "data", true, "bytes"}, {dir / "empty", true, ""},
        {dir / "link", true, "bytes"}, {dir / "missing", false, ""},
        {dir.path(), false, ""},       {dir / "pipe", false, ""}, // opening it would wait for a writer
        {"/dev/zero", false, ""},                                 // reading it would never end
    };
    for (const auto& c : cases) {
        zvkBuffer<std::uint8_t> bytes;
        ASSERT_EQ(zvkReadRegularFile(c.path, bytes), c.reads) << c.path;
        EXPECT_EQ(std::string(bytes.GetData(), bytes.GetData() + bytes.GetCount()), c.content) << c.path;
        zvkFile file;
        EXPECT_EQ(file.OpenRegular(c.path), c.reads) << c.path;
        // For the link this is the link's own path, not that of the file it leads to.
        EXPECT_EQ(file.GetPath(), c.reads ? std::filesystem::absolute(c.path).string() : "") << c.path;
        // For writing too: a device or a pipe must not take a file's bytes.
        zvkFile writable;
        EXPECT_EQ(writable.OpenRegular(c.path, zvkFile::ReadWrite), c.reads) << c.path;
    }
    zvkFile devNull;
    // /dev/null accepts writes and drops them, so data saved there would be lost without an error.
    EXPECT_FALSE(devNull.OpenRegular("/dev/null", zvkFile::ReadWrite));
    EXPECT_EQ(openHandles(), handles);
}

TEST(File, AWriteLockKeepsOtherOpenFilesOutUntilClosed)
{
    TempDir dir;
    writeFileBytes(dir / "video.avi", "bytes");
    const std::string path = (dir / "video.avi").string();
    zvkFile first;
    zvkFile second;
    zvkFile reader;
    ASSERT_TRUE(first.OpenRegular(path, zvkFile::ReadWrite));
    // The lock has to belong to the open file and not to the process. A classic POSIX record lock
    // would let this second file in, because the same process holds both.
    ASSERT_TRUE(second.OpenRegular(path, zvkFile::ReadWrite));
    ASSERT_TRUE(reader.OpenRegular(path));
    EXPECT_FALSE(reader.LockForWriting(false)) << "a file open for reading only";
    EXPECT_TRUE(first.LockForWriting(false));
    EXPECT_TRUE(first.LockForWriting(true)) << "its own lock again";
    EXPECT_FALSE(second.LockForWriting(false));
    // Closing gives up the lock, and only then can the second file take it.
    first.Close();
    EXPECT_TRUE(second.LockForWriting(false));

    EXPECT_TRUE(second.Write("x", 1));
    EXPECT_TRUE(second.Sync());
    // The first file was closed above, so it has nothing to sync or to lock.
    EXPECT_FALSE(first.Sync());
    EXPECT_FALSE(first.LockForWriting(true));
}

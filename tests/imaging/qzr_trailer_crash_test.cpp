// A process killed at any moment of a trailer update leaves the file with
// its old trailer or its new one: a still is written anew and renamed over
// the old one, a video is updated in place with its old end saved beside it,
// which the next opening puts back.
#include "imaging/qzr_attributes.h"

#include "foundation/file.h"
#include "imaging/little_endian_writer.h"
#include "imaging/qzr_trailer_undo.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A blob with the position marker and, for a large one, a spline of many
// points: its trailer spans many pages, so that a write of it can be torn.
std::string blobWithSpline(int points)
{
    std::vector<std::uint8_t> bytes;
    zvkLittleEndianWriter out(bytes);
    if (points > 0) {
        out.U8(5);
        out.U32(static_cast<std::uint32_t>(2 + 4 * points));
        out.U16(static_cast<std::uint16_t>(points));
        for (int i = 0; i < points; ++i) {
            out.I16(static_cast<std::int16_t>(i % 300));
            out.I16(static_cast<std::int16_t>(i / 300));
        }
    }
    out.U8(16);
    const auto markerField = static_cast<std::int32_t>(out.Size());
    out.U32(4);
    out.I32(markerField);
    out.U8(0xFF);
    return std::string(bytes.begin(), bytes.end());
}

zvkQZRAttributes record(int points)
{
    zvkQZRAttributes a;
    EXPECT_TRUE(a.FromString(blobWithSpline(points)));
    return a;
}

struct Sample {
    const char* name;
    std::string picture; // the bytes before the trailer
};

const Sample samples[] = {
    {"still.bmp", "BM" + std::string(3000, 's')},
    {"video.avi", "RIFF" + std::string(9000, 'v')},
};

// What remains of an update: a still's temporary or a video's saved end.
std::vector<std::string> leftovers(const fs::path& folder, const std::string& name)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string entryName = entry.path().filename().string();
        if (entryName != name)
            found.push_back(entryName);
    }
    return found;
}

// The file's trailer blob once a program has read the file (which undoes an
// update that a crash interrupted); none when the program could not read it.
std::string blobAfterReading(const std::string& path)
{
    zvkFile file;
    if (!zvkQZRAttributes().ReadFromFile(path) || !file.OpenRegular(path))
        return "<unreadable>";
    return zvkQZRAttributes::ReadTrailerBlob(file);
}

[[noreturn]] void updateForEver(const std::string& path, int progress)
{
    const zvkQZRAttributes records[] = {record(3000), record(0)};
    for (unsigned n = 0;; ++n) {
        if (!records[n % 2].WriteToFile(path))
            _exit(3);
        const char done = 'u';
        if (write(progress, &done, 1) != 1)
            _exit(4);
    }
}

// Waits until an update is under way: the saved end of a video or the
// temporary of a still is there.
void waitForUpdateUnderWay(const fs::path& folder, const std::string& name)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (leftovers(folder, name).empty() && std::chrono::steady_clock::now() < deadline)
        sched_yield();
}

} // namespace

TEST(QZRTrailerCrash, AKilledUpdateLeavesTheOldTrailerOrTheNewOne)
{
    constexpr int killsPerFile = 50;
    const std::string large = record(3000).ToString(true);
    const std::string small = record(0).ToString(true);
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        TempDir dir(memoryFolderParent());
        const std::string path = (dir / sample.name).string();
        writeFileBytes(path, sample.picture);
        ASSERT_TRUE(record(0).WriteToFile(path));

        for (int kill = 0; kill < killsPerFile; ++kill) {
            int progress[2];
            ASSERT_EQ(pipe(progress), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(progress[0]);
                updateForEver(path, progress[1]);
            }
            close(progress[1]);
            // Killed at varied moments: right after an update, once the next
            // is under way, or after a little work of the test's own.
            char done = 0;
            ASSERT_EQ(read(progress[0], &done, 1), 1);
            if (kill % 3 == 1)
                waitForUpdateUnderWay(dir.path(), sample.name);
            std::atomic<int> work = 0;
            while (kill % 3 == 2 && work.fetch_add(1, std::memory_order_relaxed) < 2000 * kill) { }
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            close(progress[0]);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the updating process failed on its own: " << status;

            const std::string blob = blobAfterReading(path);
            ASSERT_TRUE(blob == large || blob == small) << "kill " << kill << ": torn trailer";
            ASSERT_TRUE(readFileBytes(path).starts_with(sample.picture)) << "kill " << kill;
        }
        // The next update clears what the killed ones left.
        ASSERT_TRUE(record(0).WriteToFile(path));
        EXPECT_EQ(leftovers(dir.path(), sample.name), std::vector<std::string>());
        EXPECT_TRUE(readFileBytes(path) == sample.picture + record(0).ToString(false));
    }
}

TEST(QZRTrailerCrash, TheSavedEndIsPutBackAfterACrashAtAnyPointOfTheUpdate)
{
    TempDir dir;
    const std::string path = (dir / "video.avi").string();
    const std::string picture = "RIFF" + std::string(5000, 'v');
    const std::string original = picture + record(10).ToString(false);
    const std::string update = record(2000).ToString(false);

    // What a crash leaves: the update's first bytes written over the old
    // trailer, the file not yet cut or already cut.
    for (const std::size_t written :
         {std::size_t{0}, std::size_t{1}, std::size_t{4096}, update.size() - 1, update.size()}) {
        for (const bool cut : {false, true}) {
            writeFileBytes(path, original);
            {
                zvkFile file;
                ASSERT_TRUE(file.OpenRegular(path, zvkFile::ReadWrite));
                ASSERT_TRUE(zvkSaveTrailerUndo(file, picture.size()));
                file.Seek(static_cast<std::int64_t>(picture.size()), zvkFile::FromBeginning);
                ASSERT_TRUE(file.Write(update.data(), written));
                if (cut)
                    file.Truncate();
            }
            EXPECT_TRUE(blobAfterReading(path) == record(10).ToString(true) && readFileBytes(path) == original)
                << written << (cut ? " cut" : "");
            EXPECT_EQ(leftovers(dir.path(), "video.avi"), std::vector<std::string>());
        }
    }
}

TEST(QZRTrailerCrash, ASavedEndIsLeftWhileItsUpdateLivesAndDroppedWhenItIsNotTheFiles)
{
    TempDir dir;
    const std::string path = (dir / "video.avi").string();
    const std::string original = "RIFF" + std::string(100, 'v') + record(0).ToString(false);
    writeFileBytes(path, original);
    zvkFile updating;
    ASSERT_TRUE(updating.OpenRegular(path, zvkFile::ReadWrite));
    ASSERT_TRUE(updating.LockForWriting(false));
    ASSERT_TRUE(zvkSaveTrailerUndo(updating, 104));
    ASSERT_TRUE(updating.Write("torn", 4));

    // An update under way: nothing is put back meanwhile.
    zvkRecoverTrailerUpdate(path);
    EXPECT_EQ(leftovers(dir.path(), "video.avi").size(), 1u);
    EXPECT_FALSE(readFileBytes(path) == original);
    updating.Close();

    // The file replaced by another since: the saved end is not its own.
    const std::string replacement = "RIFF another file";
    fs::rename(path, (dir / "old.avi").string());
    writeFileBytes(path, replacement);
    zvkRecoverTrailerUpdate(path);
    EXPECT_EQ(readFileBytes(path), replacement);
    EXPECT_EQ(leftovers(dir.path(), "video.avi"), std::vector<std::string>{"old.avi"});

    // Bytes that are no saved end at all go, and the file stays.
    for (const std::string& garbage : {std::string(), std::string("QZRUNDO1"), std::string(200, '\xFF')}) {
        writeFileBytes(dir / ".video.avi.trailer-undo", garbage);
        zvkQZRAttributes a;
        EXPECT_FALSE(a.ReadFromFile(path));
        EXPECT_EQ(readFileBytes(path), replacement);
        EXPECT_FALSE(fs::exists(dir / ".video.avi.trailer-undo"));
    }
}

TEST(QZRTrailerCrash, ACutOrDamagedSavedEndPutsNothingBack)
{
    TempDir dir;
    const std::string path = (dir / "video.avi").string();
    const fs::path saved = dir / ".video.avi.trailer-undo";
    const std::string original = "RIFF" + std::string(100, 'v') + record(3).ToString(false);
    const std::string updated = "RIFF" + std::string(100, 'v') + record(0).ToString(false);
    writeFileBytes(path, original);
    {
        zvkFile file;
        ASSERT_TRUE(file.OpenRegular(path, zvkFile::ReadWrite));
        ASSERT_TRUE(zvkSaveTrailerUndo(file, 104));
    }
    const std::string whole = readFileBytes(saved);
    constexpr std::size_t header = 8 + 4 * 8; // mark, device, inode, size, start

    std::vector<std::string> damaged;
    for (std::size_t length = 0; length < whole.size(); ++length)
        damaged.push_back(whole.substr(0, length));
    damaged.push_back(whole + "x");
    for (std::size_t at = 0; at < header; ++at) {
        std::string flipped = whole;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
        damaged.push_back(flipped);
    }
    // Whole records of the file whose bytes would go where no update of it
    // wrote: past its end, or past any position a file can have.
    for (const std::uint64_t start : {std::uint64_t{updated.size() + 1}, std::uint64_t{1} << 63}) {
        std::string moved = whole;
        const std::uint64_t count = whole.size() - header;
        for (const auto& [at, field] : {std::pair{24u, start + count}, std::pair{32u, start}}) {
            for (unsigned byte = 0; byte < 8; ++byte)
                moved[at + byte] = static_cast<char>(field >> (8 * byte));
        }
        damaged.push_back(moved);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        writeFileBytes(path, updated);
        writeFileBytes(saved, damaged[i]);
        zvkRecoverTrailerUpdate(path);
        EXPECT_TRUE(readFileBytes(path) == updated) << "damaged saved end " << i << " was put back";
        EXPECT_FALSE(fs::exists(saved)) << i;
    }

    // The whole one is.
    writeFileBytes(path, updated);
    writeFileBytes(saved, whole);
    zvkRecoverTrailerUpdate(path);
    EXPECT_TRUE(readFileBytes(path) == original);
}

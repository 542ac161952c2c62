// The extraction loop without windows: videos written by the test's own AVI
// writer, a recording progress sink and scripted answers to the error
// questions; where the disk must fail, a disk whose steps fail on request.
#include "container/gui/frame_extraction.h"
#include "imaging/image_with_trailer.h"
#include "imaging/qzr_image.h"
#include "media/avi_file.h"
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "tools/encoded_videos/encoded_avi.h"
#include "tools/synthetic_stills/still_attributes.h"
#include "uikit/message_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// With a width of 4, a row takes 12 bytes at 24 bits and 4 bytes at 8 bits. Both are multiples of
// four, so no row needs padding.
constexpr int frameWidth = 4;
constexpr int frameHeight = 2;

// The grey of frame n: every byte of its 24-bit pixels.
std::uint8_t greyOf(int n)
{
    // The values are odd and differ for frames 0 to 127: 1, 3, 5 up to 255. From frame 128 on they
    // would repeat, so longer videos could not tell their frames apart.
    return static_cast<std::uint8_t>(2 * n + 1);
}

std::string captureTrailer()
{
    const std::vector<std::uint8_t> bytes = Trailer(StandardAttributes());
    return std::string(bytes.begin(), bytes.end());
}

// frames 24-bit frames of 4 × 2; the frames listed in damaged are stored one
// byte short, so that the reader cannot read them.
void writeVideo(const fs::path& path, int frames, const std::string& trailer, const std::set<int>& damaged = {})
{
    TestAvi avi{.format = packedDib({.width = frameWidth, .height = frameHeight, .bitCount = 24})};
    for (int n = 0; n < frames; ++n) {
        // A full frame has 4 * 3 * 2 = 24 bytes, a damaged one 23.
        const std::size_t size = frameWidth * 3 * frameHeight - (damaged.count(n) ? 1 : 0);
        avi.frames.push_back(std::string(size, static_cast<char>(greyOf(n))));
    }
    avi.trailer = trailer;
    writeFileBytes(path, aviFile(avi));
}

// The defaults stand for a file that could not be read. A firstPixel of -1 equals no byte value,
// so such a file cannot pass a comparison with a grey.
struct WrittenBmp {
    int bitCount = 0;
    int firstPixel = -1;
    bool greyTable = false;
    std::string behindPixels;
};

// Reads a little-endian number from its highest byte down: 36 04 00 00 in hex gives 0x436, or
// 1078. The cast keeps bytes from 0x80 up from being sign-extended.
std::uint32_t u32At(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

// Takes apart a bitmap of the size used here. 54 bytes are the file header of 14 and the info
// header of 40; the pixel offset stands at byte 10 and the bit count at byte 28.
WrittenBmp readBmp(const fs::path& path)
{
    const std::string bytes = readFileBytes(path);
    WrittenBmp bmp;
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0)
        return bmp;
    const std::uint32_t pixels = u32At(bytes, 10);
    bmp.bitCount = static_cast<std::uint8_t>(bytes[28]);
    bmp.greyTable = true;
    // The table is compared only at 8 bits, so greyTable stays true for other depths and means
    // something only together with bitCount. Entry i starts at 54 + 4 * i and must hold i in its
    // three colours.
    for (int i = 0; i < 256 && bmp.bitCount == 8; ++i) {
        const std::size_t entry = 54 + 4 * static_cast<std::size_t>(i);
        bmp.greyTable = bmp.greyTable && static_cast<std::uint8_t>(bytes[entry]) == i &&
            static_cast<std::uint8_t>(bytes[entry + 1]) == i && static_cast<std::uint8_t>(bytes[entry + 2]) == i;
    }
    // Rows are rounded up to four bytes: (4 + 3) / 4 * 4 = 4 at 8 bits. What follows the two rows
    // is the trailer.
    const std::size_t stride = (frameWidth * bmp.bitCount / 8 + 3) / 4 * 4;
    if (pixels < bytes.size())
        bmp.firstPixel = static_cast<std::uint8_t>(bytes[pixels]);
    if (pixels + stride * frameHeight <= bytes.size())
        bmp.behindPixels = bytes.substr(pixels + stride * frameHeight);
    return bmp;
}

// Every file below the folder except the videos, relative, sorted.
std::vector<std::string> writtenFiles(const fs::path& folder)
{
    std::vector<std::string> files;
    // Folders are not listed themselves, so an empty one does not show here; tests that care ask
    // fs::exists.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() != ".avi")
            files.push_back(fs::relative(entry.path(), folder).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct Question {
    std::string path;
    // Empty for a folder that could not be made.
    std::string cause;
    // Compares path and cause, which lets whole lists of questions be checked at once.
    bool operator==(const Question&) const = default;
};

// Lets a failed comparison print the questions in readable form.
std::ostream& operator<<(std::ostream& out, const Question& question)
{
    return out << "{" << question.path << ", " << question.cause << "}";
}

// Records what the loop reports and answers its questions from a script
// (Skip once it runs out); cancelAtDone presses Cancel once that many frames
// are done.
class Recorder : public zvkFrameExtractionProgress, public zvkFrameExtractionDecider {
public:
    void Begin(std::uint64_t frameTotal) override
    {
        ++begun;
        total = frameTotal;
    }
    bool IsCancelled() override { return cancelled; }
    void BeginVideo(std::uint64_t frames) override { videos.push_back(frames); }
    void SetDone(std::uint64_t done, std::uint64_t doneInVideo) override
    {
        steps.push_back({done, doneInVideo});
        // The step is recorded before Cancel is pressed, so steps includes the one that set it
        // off. A cancelAtDone of 0 means no cancel.
        if (cancelAtDone > 0 && done >= cancelAtDone)
            cancelled = true;
    }
    void End() override { ++ended; }

    int AskFolderFailed(const std::string& folder) override
    {
        questions.push_back({folder, ""});
        return nextAnswer();
    }
    int AskFrameFailed(const std::string& path, const std::string& cause) override
    {
        questions.push_back({path, cause});
        return nextAnswer();
    }

    std::deque<int> answers;
    std::vector<Question> questions;
    int begun = 0;
    int ended = 0;
    std::uint64_t total = 0;
    std::vector<std::uint64_t> videos;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> steps;
    std::uint64_t cancelAtDone = 0;
    bool cancelled = false;

private:
    // Answers are used up from the front. Without a script each question is skipped, so a run goes
    // on to its end.
    int nextAnswer()
    {
        if (answers.empty())
            return zvkID_SKIP;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The real disk, except that folders or frames whose path ends as named fail
// (failures times each, or for good with -1), and that clearing read-only
// can be made to fail.
class FailingDisk : public zvkFrameExtractionDisk {
public:
    bool MakeFolder(const std::string& folder) override
    {
        // The scripted failure is decided first, so a failing call uses up one of the failures and
        // leaves the real disk alone.
        return !fails(folderEnding, folderFailures, folder) && zvkFrameExtractionDisk::MakeFolder(folder);
    }
    bool ClearReadOnly(const std::string& path) override
    {
        return writeProtected ? false : zvkFrameExtractionDisk::ClearReadOnly(path);
    }
    bool WriteFrame(const zvkImage& frame, const std::string& trailer, const std::string& path,
                    std::uint64_t& needed) override
    {
        // Counts attempts, failed ones included, so that retries can be seen.
        ++writes;
        if (fails(frameEnding, frameFailures, path)) {
            // Stands for the number of bytes the write would have needed, which the caller uses to
            // work out the cause of the failure.
            needed = reportedNeed;
            return false;
        }
        return zvkFrameExtractionDisk::WriteFrame(frame, trailer, path, needed);
    }

    std::string folderEnding;
    int folderFailures = -1;
    std::string frameEnding;
    int frameFailures = -1;
    std::uint64_t reportedNeed = 0;
    bool writeProtected = false;
    int writes = 0;

private:
    // An empty ending matches nothing, which is how a failure is left switched off. The count is
    // taken by reference: 2 fails twice and then lets calls through, 0 fails none, and -1 is not
    // counted down. The size is compared first, because the subtraction would wrap for a path
    // shorter than the ending.
    static bool fails(const std::string& ending, int& failures, const std::string& path)
    {
        if (ending.empty() || failures == 0 || path.size() < ending.size() ||
            path.compare(path.size() - ending.size(), ending.size(), ending) != 0)
            return false;
        if (failures > 0)
            --failures;
        return true;
    }
};

class FrameExtraction : public testing::Test {
protected:
    std::string video(const std::string& name, int frames, const std::set<int>& damaged = {})
    {
        const fs::path path = dir / name;
        writeVideo(path, frames, trailer, damaged);
        return path.string();
    }

    // The recorder serves twice, as progress sink and as the one who answers questions. False
    // comes back from a run that was aborted or cancelled.
    bool extract(const std::vector<std::string>& videos, zvkFrameSelection selection)
    {
        return zvkExtractFrames(videos, selection, recorder, recorder, disk);
    }

    // Frames are numbered from 0 here while folders and files count from 1, so range(3, 7) stands
    // for frames 4 to 8. A default selection, as in extract({path}, {}), takes all frames.
    static zvkFrameSelection range(std::uint32_t first, std::uint32_t last) { return {false, first, last}; }

    TempDir dir;
    const std::string trailer = captureTrailer();
    Recorder recorder;
    FailingDisk disk;
};

} // namespace

TEST_F(FrameExtraction, AllFramesBecomeGreyStillsWithTheVideosTrailer)
{
    const std::string path = video("v.avi", 120);
    // The default selection takes the whole video into one folder named after it.
    ASSERT_TRUE(extract({path}, {}));

    std::vector<std::string> expected;
    for (int j = 1; j <= 120; ++j) {
        char name[32];
        std::snprintf(name, sizeof name, "v (frames)/frame%04d.bmp", j);
        expected.push_back(name);
    }
    EXPECT_EQ(writtenFiles(dir.path()), expected);
    for (int j = 1; j <= 120; ++j) {
        SCOPED_TRACE(expected[j - 1]);
        const WrittenBmp bmp = readBmp(dir / expected[j - 1]);
        EXPECT_EQ(bmp.bitCount, 8);
        EXPECT_TRUE(bmp.greyTable);
        // File j holds frame j - 1, whose grey is 2 * (j - 1) + 1: frame0001.bmp starts with 1 and
        // frame0120.bmp with 239.
        EXPECT_EQ(bmp.firstPixel, greyOf(j - 1));
        EXPECT_EQ(bmp.behindPixels, trailer);
    }
    // A still loads as a captured QZR image.
    zvkQZRImage still;
    EXPECT_TRUE(still.LoadFromFile((dir / "v (frames)/frame0120.bmp").string()));

    EXPECT_EQ(recorder.total, 120u);
    EXPECT_EQ(recorder.videos, std::vector<std::uint64_t>{120});
    ASSERT_EQ(recorder.steps.size(), 120u);
    // Both counts reach 120, as there is only one video: the first runs over all videos, the
    // second starts again with each.
    EXPECT_EQ(recorder.steps.back(), std::make_pair(std::uint64_t{120}, std::uint64_t{120}));
    EXPECT_TRUE(recorder.questions.empty());
    EXPECT_EQ(recorder.ended, 1);
}

TEST_F(FrameExtraction, RangesNameTheirFoldersAndFiles)
{
    // A single frame of several videos goes into one shared folder, named after the frame, and the
    // file names carry the video's name. From two frames on, each video gets its own folder with
    // numbered files, keeping the number in the video: frames 1 and 2 become frame0002 and
    // frame0003.
    const struct {
        std::uint32_t first;
        std::uint32_t last;
        std::vector<std::string> files;
        int grey; // of the first file's frame
    } cases[] = {
        {4, 4, {"Frame 5/v (frame 5).bmp", "Frame 5/w (frame 5).bmp"}, 4},
        // A reversed pair keeps the last frame.
        {10, 3, {"Frame 4/v (frame 4).bmp", "Frame 4/w (frame 4).bmp"}, 3},
        {1,
         2,
         {"v (frames)/frame0002.bmp", "v (frames)/frame0003.bmp", "w (frames)/frame0002.bmp",
          "w (frames)/frame0003.bmp"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        // A fresh folder for each case, or the listing would still show the files of the case
        // before.
        TempDir folder;
        const std::string v = (folder / "v.avi").string();
        const std::string w = (folder / "w.avi").string();
        writeVideo(v, 12, trailer);
        writeVideo(w, 12, trailer);
        Recorder run;
        ASSERT_TRUE(zvkExtractFrames({v, w}, range(c.first, c.last), run, run, disk));
        EXPECT_EQ(writtenFiles(folder.path()), c.files);
        EXPECT_EQ(readBmp(folder / c.files.front()).firstPixel, greyOf(c.grey));
        EXPECT_EQ(run.total, c.files.size());
    }
}

TEST_F(FrameExtraction, NamesWithFormatCharactersStayAsTheyAre)
{
    // The name holds sequences that printf would act on. They must come out unchanged in both
    // layouts, the shared folder of the first run and the video's own folder of the second.
    const std::string path = video("%s%n 100%d.avi", 3);
    ASSERT_TRUE(extract({path}, range(0, 0)));
    ASSERT_TRUE(extract({path}, range(0, 1)));
    EXPECT_EQ(writtenFiles(dir.path()),
              (std::vector<std::string>{"%s%n 100%d (frames)/frame0001.bmp", "%s%n 100%d (frames)/frame0002.bmp",
                                        "Frame 1/%s%n 100%d (frame 1).bmp"}));
}

TEST_F(FrameExtraction, FramesPastTheEndAreAskedAboutUntilSkipToAll)
{
    // The frames present are 0 to 4, so of the range 3 to 7 only 3 and 4 can be written.
    const std::string path = video("v.avi", 5);
    // Frames 4 to 8 of a video of 5: 6, 7 and 8 are missing.
    ASSERT_TRUE(extract({path}, range(3, 7)));
    const std::string folder = (dir / "v (frames)/").string();
    EXPECT_EQ(recorder.questions,
              (std::vector<Question>{{folder + "frame0006.bmp", zvkFrameCauseUnknown},
                                     {folder + "frame0007.bmp", zvkFrameCauseUnknown},
                                     {folder + "frame0008.bmp", zvkFrameCauseUnknown}}));
    EXPECT_EQ(writtenFiles(dir.path()),
              (std::vector<std::string>{"v (frames)/frame0004.bmp", "v (frames)/frame0005.bmp"}));
    // The range is counted whole, written or not.
    EXPECT_EQ(recorder.total, 5u);
    // Skipped frames count as done, so the progress still reaches its total.
    EXPECT_EQ(recorder.steps.back().first, 5u);

    Recorder skipAll;
    // This answer holds for the missing frames after it too, so one question stands for three. The
    // two existing frames are written over the first run's files without a question.
    skipAll.answers = {zvkID_SKIP_TO_ALL};
    ASSERT_TRUE(zvkExtractFrames({path}, range(3, 7), skipAll, skipAll, disk));
    EXPECT_EQ(skipAll.questions.size(), 1u);
    EXPECT_EQ(skipAll.steps.back().first, 5u);
}

TEST_F(FrameExtraction, ADamagedFrameIsSavedWithItsNeighboursPicture)
{
    // Frames 0 and 2 are damaged. Frame 2 takes the picture of frame 1, the nearest before it;
    // frame 0 has none before it and takes frame 1 as well. All six files are written, with
    // expected holding the source frame of each.
    const std::string path = video("v.avi", 6, {2, 0});
    ASSERT_TRUE(extract({path}, {}));
    EXPECT_EQ(writtenFiles(dir.path()).size(), 6u);
    // Earlier neighbours first; the first frame has none and takes the next.
    const int expected[] = {1, 1, 1, 3, 4, 5};
    for (int j = 1; j <= 6; ++j) {
        char name[32];
        std::snprintf(name, sizeof name, "v (frames)/frame%04d.bmp", j);
        EXPECT_EQ(readBmp(dir / name).firstPixel, greyOf(expected[j - 1])) << name;
    }
}

TEST_F(FrameExtraction, RetryWritesTheSameFrameAgainWithoutCountingIt)
{
    const std::string path = video("v.avi", 3);
    disk.frameEnding = "frame0002.bmp";
    // Two failures and two retries: frame 2 succeeds on its third attempt. With one attempt each
    // for frames 1 and 3 that makes five writes, yet just three steps of progress.
    disk.frameFailures = 2;
    recorder.answers = {zvkID_RETRY, zvkID_RETRY};
    ASSERT_TRUE(extract({path}, {}));
    EXPECT_EQ(recorder.questions.size(), 2u);
    EXPECT_EQ(disk.writes, 5);
    EXPECT_EQ(writtenFiles(dir.path()).size(), 3u);
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> steps{{1, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(recorder.steps, steps);
}

TEST_F(FrameExtraction, AbortEndsTheRunAtOnce)
{
    const std::string v = video("v.avi", 3);
    const std::string w = video("w.avi", 3);
    // The failure count stays at -1, so the write fails however often it is tried, and the one
    // scripted answer aborts.
    disk.frameEnding = "frame0002.bmp";
    recorder.answers = {zvkID_ABORT};
    EXPECT_FALSE(extract({v, w}, {}));
    EXPECT_EQ(writtenFiles(dir.path()), std::vector<std::string>{"v (frames)/frame0001.bmp"});
    // End is called after an abort too, so the progress display is closed in this case as well.
    EXPECT_EQ(recorder.ended, 1);

    Recorder folderAbort;
    folderAbort.answers = {zvkID_ABORT};
    // The folder exists from the first run, but the scripted failure comes before the disk is
    // looked at. The abort must keep the second video from being started.
    disk.folderEnding = "v (frames)";
    EXPECT_FALSE(zvkExtractFrames({v, w}, {}, folderAbort, folderAbort, disk));
    EXPECT_FALSE(fs::exists(dir / "w (frames)"));
}

TEST_F(FrameExtraction, AFolderThatCannotBeMadeIsAskedAboutAndItsFramesCounted)
{
    const std::string v = video("v.avi", 4);
    const std::string w = video("w.avi", 2);
    const std::string x = video("x.avi", 3);
    disk.folderEnding = " (frames)";
    // The failures are used up by v and w, so the folder of x is made.
    disk.folderFailures = 2;
    ASSERT_TRUE(extract({v, w, x}, {}));
    EXPECT_EQ(recorder.questions,
              (std::vector<Question>{{(dir / "v (frames)").string(), ""}, {(dir / "w (frames)").string(), ""}}));
    EXPECT_EQ(writtenFiles(dir.path()).size(), 3u);
    // A video without a folder is counted in one step: 4 for v, then 4 + 2 = 6, with 0 done in the
    // video itself. The frames of x then count singly from 7 to 9.
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> steps{{4, 0}, {6, 0}, {7, 1}, {8, 2}, {9, 3}};
    EXPECT_EQ(recorder.steps, steps);

    Recorder skipAll;
    skipAll.answers = {zvkID_SKIP_TO_ALL};
    // Now each of the three folders would fail, but the first answer covers the rest and no
    // further question comes. All 9 frames still count as done.
    disk.folderFailures = -1;
    ASSERT_TRUE(zvkExtractFrames({v, w, x}, {}, skipAll, skipAll, disk));
    EXPECT_EQ(skipAll.questions.size(), 1u);
    EXPECT_EQ(skipAll.steps.back().first, 9u);
}

TEST_F(FrameExtraction, CancelLetsTheVideoUnderWayFinish)
{
    const std::string v = video("v.avi", 4);
    const std::string w = video("w.avi", 4);
    // Cancel comes after the second of four frames. The other two are still written, and only then
    // does the run end with false, before a folder for w is made.
    recorder.cancelAtDone = 2;
    EXPECT_FALSE(extract({v, w}, {}));
    EXPECT_EQ(writtenFiles(dir.path()).size(), 4u);
    EXPECT_FALSE(fs::exists(dir / "w (frames)"));
    EXPECT_EQ(recorder.ended, 1);
}

TEST_F(FrameExtraction, VideosThatDoNotOpenArePassedOver)
{
    const std::string broken = (dir / "broken.avi").string();
    // Four bytes that start like an AVI file but hold nothing more, so opening fails in another
    // way than for the missing file.
    writeFileBytes(broken, "RIFF");
    const std::string v = video("v.avi", 2);
    ASSERT_TRUE(extract({(dir / "missing.avi").string(), broken, v}, {}));
    // The total is made up of videos that open; the other two add no frames, no entry in videos
    // and no failure of the run.
    EXPECT_EQ(recorder.total, 2u);
    EXPECT_EQ(recorder.videos, std::vector<std::uint64_t>{2});
    EXPECT_EQ(writtenFiles(dir.path()).size(), 2u);

    Recorder none;
    // With no videos at all the run returns false before Begin, so no progress is shown.
    EXPECT_FALSE(zvkExtractFrames({}, {}, none, none, disk));
    EXPECT_EQ(none.begun, 0);
}

TEST_F(FrameExtraction, AVideoWithoutTrailerGivesStillsWithoutOne)
{
    const fs::path path = dir / "plain.avi";
    // Written directly because the fixture's video() adds the trailer.
    writeVideo(path, 2, "");
    ASSERT_TRUE(extract({path.string()}, {}));
    const WrittenBmp bmp = readBmp(dir / "plain (frames)/frame0002.bmp");
    // An unreadable file would also give an empty behindPixels; the bit count and the pixel show
    // that the still was really read.
    EXPECT_EQ(bmp.bitCount, 8);
    EXPECT_EQ(bmp.firstPixel, greyOf(1));
    EXPECT_EQ(bmp.behindPixels, "");
}

TEST_F(FrameExtraction, FailureCausesFollowTheFile)
{
    const std::string path = video("v.avi", 1);
    // A video of one frame goes into the shared layout even with all frames selected, so this is
    // the path the run will write to. The old file must be there first.
    const fs::path frame = dir / "Frame 1/v (frame 1).bmp";
    fs::create_directories(frame.parent_path());
    writeFileBytes(frame, "old");
    ::chmod(frame.c_str(), 0444);

    // A read-only file that can be made writable is overwritten.
    ASSERT_TRUE(extract({path}, {}));
    EXPECT_EQ(readBmp(frame).firstPixel, greyOf(0));
    struct stat info;
    ASSERT_EQ(::stat(frame.c_str(), &info), 0);
    // The write permission given for overwriting stays on the file afterwards.
    EXPECT_NE(info.st_mode & S_IWUSR, 0u);

    // A file that stays read-only is named as the cause whatever size was needed. Otherwise the
    // need is compared with the free space: 0xFFFFFFFFFFFF bytes, about 281 terabytes, are more
    // than the test's disk is expected to have free, while 0 and 100 explain nothing and give the
    // unknown cause.
    const struct {
        bool readOnly;
        std::uint64_t need;
        const char* cause;
    } cases[] = {
        {true, 100, zvkFrameCauseReadOnly},
        {false, 0xFFFFFFFFFFFFull, zvkFrameCauseDiskFull},
        {false, 0, zvkFrameCauseUnknown},
        {false, 100, zvkFrameCauseUnknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        ::chmod(frame.c_str(), c.readOnly ? 0444 : 0644);
        FailingDisk failing;
        // ClearReadOnly has to fail, or the read-only file would be made writable before the cause
        // is looked up.
        failing.writeProtected = true;
        failing.frameEnding = ".bmp";
        failing.reportedNeed = c.need;
        Recorder run;
        // The recorder has no script and skips, so the run still ends with true.
        ASSERT_TRUE(zvkExtractFrames({path}, {}, run, run, failing));
        EXPECT_EQ(run.questions, (std::vector<Question>{{frame.string(), c.cause}}));
    }
}

TEST_F(FrameExtraction, AFailedWriteLeavesTheOldFileAndNoFrameWithoutTrailer)
{
    const std::string path = video("v.avi", 2);
    ASSERT_TRUE(extract({path}, {}));
    const fs::path first = dir / "v (frames)/frame0001.bmp";
    const fs::path second = dir / "v (frames)/frame0002.bmp";
    // One frame has an older file to keep and the other has none, so both outcomes of a failed
    // write can be seen.
    writeFileBytes(first, "old frame");
    fs::remove(second);
    // File header, info header, grey table and two rows of four bytes.
    const std::uint64_t pictureSize = 14 + 40 + 1024 + 2 * 4;

    // The limit used below lies between the picture's 1086 bytes and the full file with its
    // trailer, so writing breaks off inside the trailer.
    Recorder run;
    {
        // Room for the picture but not for the trailer behind it.
        ScopedFileSizeLimit limit(pictureSize + trailer.size() / 2);
        ASSERT_TRUE(zvkExtractFrames({path}, {}, run, run, disk));
    }
    EXPECT_EQ(run.questions.size(), 2u);
    EXPECT_EQ(readFileBytes(first), "old frame");
    EXPECT_FALSE(fs::exists(second));
    // The full listing also shows that no partly written file under another name is left behind.
    EXPECT_EQ(writtenFiles(dir.path()), std::vector<std::string>{"v (frames)/frame0001.bmp"});
}

TEST_F(FrameExtraction, FramesOfACompressedVideoBecomeGreyStillsAsUncompressedOnesDo)
{
    // MPEG-4 with B-frames, its trailer behind it: each still is the reader's
    // frame made grey, followed by the trailer.
    constexpr int count = 14;
    const fs::path path = dir / "c.avi";
    // The trailer is appended behind the finished AVI data, as bytes the encoder knows nothing of.
    writeFileBytes(path,
                   encodeAvi({.encoder = "mpeg4",
                              .pixelFormat = "yuv420p",
                              .width = 32,
                              .height = 16,
                              .keyInterval = 6,
                              .bFrames = 2},
                             glowFrames(32, 16, count)) +
                       trailer);
    ASSERT_TRUE(extract({path.string()}, {}));
    EXPECT_TRUE(recorder.questions.empty());

    // The expected stills are made with the same reader, so the test compares the extraction with
    // the reader and not with the frames that went into the lossy encoder.
    zvkAVIFile reader;
    ASSERT_TRUE(reader.SetFile(path.string()));
    const fs::path expected = dir / "expected.bmp";
    for (int j = 1; j <= count; ++j) {
        SCOPED_TRACE(j);
        const zvkAVIFrame frame = reader.GetFrame(j - 1);
        ASSERT_FALSE(frame.IsEmpty());
        zvkImage grey(frame.GetData(), frame.GetSize());
        grey.ConvertToGrey();
        // The same file is overwritten for each frame. It lies beside the video's frame folder, so
        // it cannot collide with a still.
        ASSERT_TRUE(zvkImageWithTrailer(grey, trailer).SaveToFile(expected.string()));
        char name[32];
        std::snprintf(name, sizeof name, "c (frames)/frame%04d.bmp", j);
        // The comparison stands inside EXPECT_TRUE, so a mismatch is reported without printing
        // both files' bytes.
        EXPECT_TRUE(readFileBytes(dir / name) == readFileBytes(expected));
    }
}

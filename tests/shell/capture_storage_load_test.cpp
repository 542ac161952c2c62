/*
 * Checks what reading a subject file does to a zvkQZRCaptureStorage. A test builds a frame, writes
 * it into the fixture's temporary folder and loads it back, then looks at the document and the
 * current capture. Load does more than read: it fills in a missing capture index and missing
 * capture times, and makes sure that one capture is allowed. LoadFrameFile merges the file into
 * the document without those repairs. The time of a capture comes from its image files, through a
 * creation time source that one test replaces for its duration.
 */
#include "foundation/date_time.h"
#include "imaging/file_creation_time_source.h"
#include "shell/earliest_image_time.h"
#include "shell/qzr_capture_storage.h"
#include "tests/shell/subject_files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"
#include "tools/frame_writer/frame_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CaptureStorageLoad : public testing::Test {
protected:
    // Writing twice under one name replaces the file, so a test that needs two files at once has
    // to name the second.
    std::string write(const zvkFrame& subject, const std::string& name = "S01.yeb")
    {
        return writeSubjectFile(temp / name, subject);
    }

    TempDir temp;
};

// The captures list no images and carry a time, so loading them has no time to work out.
zvkFrame subjectWith(const std::vector<std::string>& captureNames)
{
    zvkFrame subject("Frame");
    subject.SetString("Name", "Ivanov");
    for (const std::string& name : captureNames)
        subject.SetFrame("Captures>" + name, captureFrame({}, "20080226T125756"));
    return subject;
}

} // namespace

TEST_F(CaptureStorageLoad, LastCaptureIndexAndNewCaptureNames)
{
    struct Case {
        std::vector<std::string> captures;
        // Wider than the stored 32-bit value, so that -1 can mean "no slot" while the largest
        // index, 4294967295, still fits.
        std::int64_t storedIndex; // -1: no slot
        std::uint32_t index;
        std::string newName;
        std::string newLabel;
    };
    // A missing index becomes the number of captures plus one; a stored one is kept. The new name
    // starts at the index and steps past names in use, the label does not: with captures 1, 2 and
    // 4 the index is 4, Capture4 is taken, so the name is Capture5 but the label "Capture 4". In
    // the last row the step goes beyond 32 bits instead of wrapping to 0.
    const Case cases[] = {
        {{"Capture1", "Capture2", "Capture3"}, -1, 4, "Capture4", "Capture 4"},
        {{"Capture1", "Capture2", "Capture4"}, -1, 4, "Capture5", "Capture 4"},
        {{"Capture1"}, 1, 1, "Capture2", "Capture 1"},
        {{}, -1, 1, "Capture1", "Capture 1"},
        {{"Capture4294967295"}, 4294967295, 4294967295, "Capture4294967296", "Capture 4294967295"},
    };
    for (const Case& c : cases) {
        zvkFrame subject = subjectWith(c.captures);
        if (c.storedIndex >= 0)
            subject.SetUInt("LastCaptureIndex", static_cast<std::uint32_t>(c.storedIndex));
        zvkQZRCaptureStorage storage("", -1);
        ASSERT_TRUE(storage.Load(write(subject)));
        EXPECT_EQ(storage.GetDocument().GetUInt("LastCaptureIndex", 0), c.index) << c.newName;
        EXPECT_EQ(storage.NewCaptureName(), c.newName);
        EXPECT_EQ(storage.NewCaptureLabel(), c.newLabel);
    }
}

TEST_F(CaptureStorageLoad, DocumentWithCapturesAlwaysHasAnAllowedOne)
{
    zvkFrame subject = subjectWith({"Capture1", "Capture2", "Capture3"});
    for (const char* name : {"Capture1", "Capture2", "Capture3"})
        subject.SetBool(std::string("Captures>") + name + ">IsAllowed", false);
    zvkQZRCaptureStorage storage("", -1);
    ASSERT_TRUE(storage.Load(write(subject)));
    // With every flag false, Load allows the last capture and makes it current.
    EXPECT_EQ(storage.GetAllowedCaptureNames(), std::vector<std::string>{"Capture3"});
    EXPECT_EQ(storage.GetCurrentCaptureName(), "Capture3");

    subject.SetBool("Captures>Capture2>IsAllowed", true);
    zvkQZRCaptureStorage oneAllowed("", -1);
    ASSERT_TRUE(oneAllowed.Load(write(subject, "S02.yeb")));
    EXPECT_EQ(oneAllowed.GetAllowedCaptureNames(), std::vector<std::string>{"Capture2"});
    // One capture was allowed already, so Load repairs nothing and selects nothing either.
    EXPECT_EQ(oneAllowed.GetCurrentCaptureName(), "");
}

TEST_F(CaptureStorageLoad, CaptureTimeKeptOrWorkedOutFromTheImages)
{
    // The trailer's time has milliseconds; the capture time worked out from it below does not.
    writeImage(temp / "1R.bmp", at("20080226T125756.789"));
    writeImage(temp / "2R.bmp", boost::posix_time::not_a_date_time); // made now, without a trailer
    zvkFrame subject("Frame");
    subject.SetFrame("Captures>Kept", captureFrame({"..\\1R.bmp"}, ""));
    // An empty slot that is present counts as a stored time and is kept, although 1R.bmp could
    // supply one.
    subject.SetString("Captures>Kept>CaptureDateTime", "");
    // The missing 3R.bmp is passed over, and of the other two 1R.bmp with its 2008 trailer is
    // earlier than 2R.bmp, which was created just now.
    subject.SetFrame("Captures>Images", captureFrame({"..\\2R.bmp", "..\\3R.bmp", "..\\1R.bmp"}, ""));
    subject.SetFrame("Captures>Missing", captureFrame({"..\\3R.bmp"}, ""));
    subject.SetFrame("Captures>Empty", captureFrame({}, ""));

    zvkQZRCaptureStorage storage("", -1);
    ASSERT_TRUE(storage.Load(write(subject)));
    const zvkFrame& document = storage.GetDocument();
    EXPECT_EQ(document.GetString("Captures>Kept>CaptureDateTime", "absent"), "");
    EXPECT_EQ(document.GetString("Captures>Images>CaptureDateTime", "absent"), "20080226T125756");
    EXPECT_EQ(document.GetString("Captures>Missing>CaptureDateTime", "absent"), "");
    EXPECT_EQ(document.GetString("Captures>Empty>CaptureDateTime", "absent"), "");

    // Empty text stands for an unknown time, which reads as now.
    const boost::posix_time::ptime before = zvkNow();
    const boost::posix_time::ptime kept = storage.GetCaptureDateTime("Kept");
    EXPECT_TRUE(before <= kept && kept <= zvkNow());
    EXPECT_EQ(storage.GetCaptureDateTime("Images"), at("20080226T125756"));
}

namespace {

// Creation times that files cannot be given.
boost::posix_time::ptime creationTimeByName(const std::string& path)
{
    if (path.ends_with("1R.bmp"))
        return at("20100101T000000");
    if (path.ends_with("2R.bmp"))
        return at("20110101T000000");
    return boost::posix_time::not_a_date_time;
}

} // namespace

TEST_F(CaptureStorageLoad, TrailerTimeReplacesTheCreationTimeOfItsFile)
{
    // The source is shared by the whole process, so the previous one is kept and put back at the
    // end for the tests that follow.
    const zvkFileCreationTimeSource previous = zvkSetFileCreationTimeSource(creationTimeByName);
    writeImage(temp / "1R.bmp", at("20120101T000000"));
    writeImage(temp / "2R.bmp", boost::posix_time::not_a_date_time);
    const std::string first = (temp / "1R.bmp").string();
    const std::string second = (temp / "2R.bmp").string();
    // The creation time of 1R.bmp, 2010, is the earliest of all but gives way to its trailer of
    // 2012. That leaves 2012 against 2011 for 2R.bmp, which has no trailer.
    EXPECT_EQ(zvkGetEarliestImageTime({first, second}), at("20110101T000000"));
    EXPECT_EQ(zvkGetEarliestImageTime({first}), at("20120101T000000"));
    EXPECT_EQ(zvkGetEarliestImageTime({(temp / "gone.bmp").string(), first}), at("20120101T000000"));
    EXPECT_TRUE(zvkGetEarliestImageTime({}).is_not_a_date_time());
    EXPECT_TRUE(zvkGetEarliestImageTime({(temp / "gone.bmp").string()}).is_not_a_date_time());
    zvkSetFileCreationTimeSource(previous);
}

TEST_F(CaptureStorageLoad, FileThatCannotBeReadChangesNothing)
{
    zvkFrame subject = subjectWith({"Capture1", "Capture2"});
    subject.SetBool("Captures>Capture2>IsAllowed", false);
    const std::string bytes = writeBinaryFrameFile(subject);
    const std::string path = write(subject);

    zvkQZRCaptureStorage storage(path, -1);
    ASSERT_TRUE(storage.Load());
    // Sets a current capture that a failed load would disturb if it cleared or repaired anything.
    storage.SelectCapture("Capture1");
    const std::vector<std::string> names = storage.GetCaptureNames();

    const std::string truncated = (temp / "truncated.yeb").string();
    // Cuts from an empty file up to one that lacks just its last byte; none of them may be
    // accepted in part.
    for (std::size_t size : {std::size_t(0), std::size_t(10), bytes.size() / 2, bytes.size() - 1}) {
        writeFileBytes(truncated, bytes.substr(0, size));
        EXPECT_FALSE(storage.Load(truncated)) << size;
        EXPECT_FALSE(storage.LoadFrameFile(truncated)) << size;
    }
    EXPECT_FALSE(storage.Load((temp / "missing.yeb").string()));
    EXPECT_EQ(storage.GetSubjectFilePath(), path);
    EXPECT_EQ(storage.GetCaptureNames(), names);
    EXPECT_EQ(storage.GetCurrentCaptureName(), "Capture1");
    EXPECT_EQ(storage.GetName(), "Ivanov");
}

TEST_F(CaptureStorageLoad, LoadingMergesIntoTheDocument)
{
    zvkQZRCaptureStorage storage("", -1);
    // Two slots are set beforehand: one the file lacks, which must survive, and one the file also
    // has, where the file's value wins.
    storage.GetDocument().SetString("OnlyHere", "kept");
    storage.GetDocument().SetString("Name", "replaced");
    const std::string path = write(subjectWith({"Capture1"}));
    ASSERT_TRUE(storage.LoadFrameFile(path));
    EXPECT_EQ(storage.GetSubjectFilePath(), path);
    EXPECT_EQ(storage.GetName(), "Ivanov");
    EXPECT_EQ(storage.GetDocument().GetString("OnlyHere", ""), "kept");
    // The reading alone repairs nothing.
    EXPECT_FALSE(storage.GetDocument().Exists("LastCaptureIndex"));
}

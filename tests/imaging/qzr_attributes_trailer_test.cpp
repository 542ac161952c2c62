// The trailer in files: reading the capture program's stills, files without
// a trailer, updates in place and failed writes.
#include "imaging/qzr_attributes.h"

#include "foundation/date_time.h"
#include "foundation/file.h"
#include "foundation/file_system.h"
#include "imaging/file_creation_time_source.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "tools/synthetic_stills/byte_writer.h"
#include "tools/synthetic_stills/still_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

using boost::posix_time::ptime;
using namespace std::string_literals;

std::string text(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A small still without a trailer: the bytes before any trailer.
std::string stillBytes()
{
    return text(StillFileBytes(GenerateStill(StandardStill(32, 24)), {}));
}

// Builds a trailer by hand, apart from the code under test: the blob, its length as a 32-bit
// number and the 13-character magic. The length is an argument of its own, not taken from the
// blob, so that a case can state a wrong one. Around a blob of 10 bytes this makes 10 + 4 + 13 =
// 27 bytes.
std::string trailerOf(const std::string& blob, std::uint32_t length, const char* magic = "QZRATTRIBUTES")
{
    ByteWriter out;
    out.Text(blob);
    out.U32(length);
    out.Text(magic);
    return text(out.Data());
}

zvkQZRAttributes markerOnly()
{
    zvkQZRAttributes a;
    // The length 10 is given because the literal holds zero bytes, at which a plain C string would
    // end. The check is EXPECT because ASSERT returns without a value, which does not compile in a
    // function that returns one.
    EXPECT_TRUE(a.FromString(std::string("\x10\x04\0\0\0\x01\0\0\0\xFF", 10)));
    return a;
}

// Several attributes, among them a whole calibration, give this record a longer trailer than
// markerOnly has, so writing the two in turn makes a trailer grow and shrink.
zvkQZRAttributes largeRecord()
{
    zvkQZRAttributes a = markerOnly();
    a.SetCaptureTime(zvkDateTimeFromIsoString("20080226T125756"));
    a.SetCentre(150, 110, 1);
    a.SetOrientation(0.75);
    a.SetDeviceModel(2, 6);
    zvkQZRCalibration calibration;
    EXPECT_TRUE(calibration.FromBinary(text(CalibrationBlob(StandardCalibration()))));
    a.SetCalibration(calibration);
    return a;
}

std::string blobOf(const std::string& path)
{
    zvkFile file(path, zvkFile::OpenExisting, zvkFile::ReadOnly, 1);
    return zvkQZRAttributes::ReadTrailerBlob(file);
}

// Installs a creation time for the test and notes the paths asked for.
class FixedCreationTime {
public:
    // The function installed here belongs to no object, so answer, time and asked are static. The
    // list of paths therefore outlives the object, and a test clears it before the read it wants
    // to check. The former source comes back on destruction, also when an ASSERT leaves the test
    // early.
    FixedCreationTime() { m_previous = zvkSetFileCreationTimeSource(&answer); }
    ~FixedCreationTime() { zvkSetFileCreationTimeSource(m_previous); }
    FixedCreationTime(const FixedCreationTime&) = delete;
    FixedCreationTime& operator=(const FixedCreationTime&) = delete;

    static inline ptime time = zvkDateTimeFromIsoString("20010203T040506");
    static inline std::vector<std::string> asked;

private:
    static ptime answer(const std::string& path)
    {
        asked.push_back(path);
        return time;
    }
    zvkFileCreationTimeSource m_previous = nullptr;
};

} // namespace

TEST(QZRAttributesTrailer, ReadsTheCaptureProgramsStill)
{
    TempDir dir;
    const std::string path = (dir / "still.bmp").string();
    ASSERT_TRUE(WriteStillFile(path, GenerateStill(StandardStill(320, 240)), StandardAttributes()));

    zvkQZRAttributes a;
    ASSERT_TRUE(a.ReadFromFile(path));
    EXPECT_TRUE(a.HasPositionMarker());
    EXPECT_EQ(a.GetCaptureTime(), zvkDateTimeFromIsoString("20080226T125756"));
    EXPECT_EQ(a.GetDeviceModel(), zvkQZRDeviceModel(2, 6));
    EXPECT_EQ(a.GetSecondDeviceModel(), zvkQZRDeviceModel(0, 0));
    EXPECT_FALSE(a.HasCentre());
    EXPECT_FALSE(a.HasOrientation() || a.HasInitialOrientation() || a.HasEllipse());
    EXPECT_EQ(a.GetKeptValue(), -1);

    const StillCalibration& expected = StandardCalibration();
    const zvkQZRCalibration& c = a.GetCalibration();
    ASSERT_TRUE(c.IsValid());
    EXPECT_EQ(c.radius, expected.radius);
    EXPECT_EQ(c.minimumNoise, expected.minimumNoise);
    EXPECT_EQ(c.maximumNoise, expected.maximumNoise);
    EXPECT_EQ(c.width, expected.width);
    EXPECT_EQ(c.height, expected.height);
    EXPECT_EQ(c.radiusError, expected.radiusError);
    EXPECT_EQ(c.path, expected.path);
    ASSERT_EQ(c.images.size(), expected.images.size());
    EXPECT_EQ(c.GetImageName(2), expected.images[2].name);
    EXPECT_EQ(c.GetImageAreaError(2), expected.images[2].areaError);
    EXPECT_EQ(c.comment, expected.comment);
    EXPECT_EQ(c.area, expected.area);
    EXPECT_EQ(c.deviceModel, zvkQZRDeviceModel(2, 6));

    // Written back, the trailer is the capture program's to the byte.
    const std::string before = readFileBytes(path);
    // Reading and writing must be exact inverses here: a section in another order or a number
    // stored differently would fail the comparison of the whole files.
    EXPECT_TRUE(a.WriteToFile(path));
    EXPECT_EQ(readFileBytes(path), before);
}

TEST(QZRAttributesTrailer, FilesWithoutATrailer)
{
    const std::string blob = "\x10\x04\0\0\0\x01\0\0\0\xFF"s;
    const std::string prefix = stillBytes();
    // Beside its blob a trailer needs 4 + 13 = 17 bytes, which the first three cases miss with 12,
    // 13 and 16. In 32 bits 0xFFFFFFF0 + 17 would wrap round to 1 and seem to fit a small file.
    // The last case is a file of 27 bytes whose length 11 would need 28.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"12 bytes", "QZRATTRIBUTE"},
        {"the magic alone", "QZRATTRIBUTES"},
        {"the magic and 3 bytes", "\x01\0\0QZRATTRIBUTES"s},
        {"empty blob", prefix + trailerOf("", 0)},
        {"magic off by one byte", prefix + trailerOf(blob, 10, "QZRATTRIBUTEs")},
        {"magic one byte early", prefix + trailerOf(blob, 10) + " "},
        {"L = 0xFFFFFFF0", prefix + trailerOf(blob, 0xFFFFFFF0u)},
        {"L one beyond the file", trailerOf(blob, 11)},
    };
    TempDir dir;
    const std::string path = (dir / "file.bmp").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFileBytes(path, c.bytes);
        EXPECT_EQ(blobOf(path), "");
        // The record starts with a marker, so that the failed read has something to clear.
        zvkQZRAttributes a = markerOnly();
        EXPECT_FALSE(a.ReadFromFile(path));
        EXPECT_FALSE(a.HasPositionMarker());
    }

    // A blob that fills the file exactly is a trailer.
    writeFileBytes(path, trailerOf(blob, 10));
    EXPECT_EQ(blobOf(path), blob);
    // A trailer whose blob is damaged is none either.
    writeFileBytes(path, prefix + trailerOf("\x10\x04\0\0\0\0\0\0\0\xFF"s, 10));
    zvkQZRAttributes a;
    // The length and the magic of this file are right, but the sixth byte is 0 where the valid
    // blob has 1. So the failure comes from reading the blob, not from finding the trailer.
    EXPECT_FALSE(a.ReadFromFile(path));

    EXPECT_FALSE(a.ReadFromFile((dir / "missing.bmp").string()));
    zvkFile closed;
    EXPECT_EQ(zvkQZRAttributes::ReadTrailerBlob(closed), "");
}

TEST(QZRAttributesTrailer, UpdatesInPlaceLeaveOneTrailer)
{
    TempDir dir;
    const std::string path = (dir / "still.bmp").string();
    const std::string prefix = stillBytes();
    writeFileBytes(path, prefix);

    // Nothing to write on a file without a trailer: the file stays.
    std::uint64_t blobSize = 99;
    EXPECT_TRUE(zvkQZRAttributes().WriteToFile(path, &blobSize));
    EXPECT_EQ(blobSize, 0u);
    EXPECT_EQ(readFileBytes(path), prefix);

    const zvkQZRAttributes small = markerOnly();
    const zvkQZRAttributes large = largeRecord();
    // The order covers a first trailer, a longer one over a shorter, a shorter over a longer and,
    // at the end, two of the same length. In the third step a file not cut to its new end would
    // keep old bytes behind the magic.
    for (const zvkQZRAttributes* record : {&small, &large, &small, &large, &large}) {
        ASSERT_TRUE(record->WriteToFile(path, &blobSize));
        EXPECT_EQ(blobSize, record->ToString(true).size());
        // ToString(true) is the blob alone, ToString(false) the blob with its length and magic.
        EXPECT_EQ(readFileBytes(path), prefix + record->ToString(false));
        EXPECT_EQ(blobOf(path), record->ToString(true));
    }

    // An empty record removes the trailer.
    EXPECT_TRUE(zvkQZRAttributes().WriteToFile(path));
    EXPECT_EQ(readFileBytes(path), prefix);

    // The open file's position ends behind the trailer.
    zvkFile file(path, zvkFile::OpenExisting, zvkFile::ReadWrite, 0);
    // The trailer was removed just before, so this one goes to the end of the prefix. The byte
    // written next shows the position: anywhere else it would overwrite something or leave a gap.
    ASSERT_TRUE(small.WriteTrailer(file));
    ASSERT_TRUE(file.Write("x", 1));
    file.Close();
    EXPECT_EQ(readFileBytes(path), prefix + small.ToString(false) + "x");
}

TEST(QZRAttributesTrailer, FailedWritesLeaveTheFileAsItWas)
{
    TempDir dir;
    const zvkQZRAttributes large = largeRecord();

    // A still is written anew, a video updated in place.
    for (const auto& [name, prefix] :
         {std::pair{"still.bmp", stillBytes()}, {"video.avi", "RIFF" + std::string(500, 'v')}}) {
        const std::string path = (dir / name).string();
        for (const std::string& original : {prefix, prefix + markerOnly().ToString(false)}) {
            writeFileBytes(path, original);
            std::uint64_t blobSize = 0;
            {
                // The limit must end with these braces, as the next round has to write its
                // original file in full.
                const ScopedFileSizeLimit limit(original.size() + 100); // the new trailer only partly fits
                EXPECT_FALSE(large.WriteToFile(path, &blobSize)) << name;
            }
            EXPECT_EQ(blobSize, large.ToString(true).size());
            EXPECT_EQ(readFileBytes(path), original) << name;
            // A default-made directory_iterator marks the end, so the distance counts the entries:
            // 1 means that no temporary file stayed behind. The count works in later rounds
            // because the file is removed after each.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << name << ": left files";
            std::filesystem::remove(path);
        }
    }

    // The file is never created, and a closed file is no file.
    const std::string missing = (dir / "missing.bmp").string();
    std::uint64_t blobSize = 0;
    EXPECT_FALSE(large.WriteToFile(missing, &blobSize));
    EXPECT_EQ(blobSize, large.ToString(true).size());
    EXPECT_FALSE(zvkFileExists(missing));
    zvkFile closed;
    EXPECT_FALSE(large.WriteTrailer(closed));
}

TEST(QZRAttributesTrailer, WithoutCaptureTimeTheFilesCreationTime)
{
    TempDir dir;
    const std::string path = (dir / "still.bmp").string();
    const FixedCreationTime creation;

    // No capture time section, and one whose text is no date.
    for (const std::string& blob : {"\x10\x04\0\0\0\x01\0\0\0\xFF"s,
                                    "\x01\x0E\0\0\0"
                                    "20081399000000\xFF"s}) {
        // In the second blob 0x0E is 14, the number of characters of the date text, whose month
        // would be 13. Its literal is in two parts because \0 followed by the digits 20 would be
        // read as one octal escape.
        writeFileBytes(path, stillBytes() + trailerOf(blob, static_cast<std::uint32_t>(blob.size())));
        FixedCreationTime::asked.clear();
        zvkQZRAttributes a;
        ASSERT_TRUE(a.ReadFromFile(path));
        EXPECT_EQ(a.GetCaptureTime(), FixedCreationTime::time);
        EXPECT_EQ(FixedCreationTime::asked, std::vector<std::string>{zvkGetFullPath(path)});
    }

    // A capture time of its own is kept; a failed read takes nothing.
    ASSERT_TRUE(largeRecord().WriteToFile(path));
    zvkQZRAttributes a;
    ASSERT_TRUE(a.ReadFromFile(path));
    EXPECT_EQ(a.GetCaptureTime(), zvkDateTimeFromIsoString("20080226T125756"));
    writeFileBytes(path, stillBytes());
    // The record still holds the time of the read before. This shows that it is cleared, and that
    // no creation time is filled in for a file without a trailer.
    EXPECT_FALSE(a.ReadFromFile(path));
    EXPECT_TRUE(a.GetCaptureTime().is_not_a_date_time());
}

TEST(QZRAttributesTrailer, CreationTimeOfTheFileSystem)
{
    TempDir dir;
    const std::string path = (dir / "still.bmp").string();
    writeFileBytes(path, stillBytes() + markerOnly().ToString(false));
    zvkQZRAttributes a;
    ASSERT_TRUE(a.ReadFromFile(path));
    // This test installs no source, so the time is that of the real file. With a bound on both
    // sides, a mix-up of UTC and local time an hour apart would fail in either direction.
    const boost::posix_time::time_duration age = zvkNow() - a.GetCaptureTime();
    EXPECT_LT(age, boost::posix_time::minutes(10));
    EXPECT_GT(age, boost::posix_time::minutes(-10));
}

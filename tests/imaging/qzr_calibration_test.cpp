// The calibration record: its registry form as the capture program leaves it,
// the version-4 blob, and scaling to other picture sizes.
#include "imaging/qzr_calibration.h"

#include "foundation/date_time.h"
#include "foundation/reg_file.h"
#include "imaging/qzr_image_histogram.h"
#include "tools/synthetic_stills/byte_writer.h"
#include "tools/synthetic_stills/still_attributes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using boost::posix_time::ptime;
using namespace std::string_literals;

// Expected times pass through the library's own text conversion and back, so whatever that
// conversion does to a time is already in the value the tests compare with.
ptime at(int year, int month, int day, int hour, int minute, int second)
{
    return zvkDateTimeFromIsoString(zvkDateTimeToIsoString(
        ptime(boost::gregorian::date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                                     static_cast<unsigned short>(day)),
              boost::posix_time::hours(hour) + boost::posix_time::minutes(minute) +
                  boost::posix_time::seconds(second))));
}

// Entry i is 1000 - i, so the values fall by one and a lost or shifted entry shows: entry 0 is
// 1000, entry 255 is 745. The separator goes before each piece but the first, which leaves no
// empty piece at the end.
std::string areaText(int count, const std::string& separator = ",")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? separator : "") + std::to_string(1000 - i);
    return text;
}

// The registry record as the capture program writes it. Tests seed it into
// their own registry (each test process has one): the maker-company key of
// section "Common" with the sub-key "calibration", where Load("", 1,
// "Common") looks.
struct StoredCalibration {
    int version = 4;
    int deviceType = 2;
    int deviceSubtype = 6;
    // The minimum must lie strictly below the maximum: the "upside down" case raises 12 to 180,
    // merely equal to the maximum, and the record is already refused.
    int minimumNoise = 12;
    int maximumNoise = 180;
    int radius = 60;
    int width = 320;
    int height = 240;
    std::string radiusError = "0.31";
    std::string areaError = "2.47";
    std::string intensityError = "3.12";
    std::string area = areaText(256);
    std::string path = "C:\\cal";
    // An image takes five pieces divided by "|": name, capture time, then the radius, area and
    // intensity errors. The folder is not repeated here but comes from path.
    std::string images = "a.bmp|20080101T120000|1.5|2|3";
    std::string comment = "Тестовый объект";
    std::string calibrationTime = "20080102T093015";

    void Seed() const
    {
        // Each value set, so that the save writes it over what an earlier
        // case stored.
        zvkRegFile file("HKEY_CURRENT_USER", "calibration", 1, "Common");
        const auto storeInt = [&file](const char* name, int value) {
            file.AddInt(name, value);
            file.SetInt(name, value);
        };
        const auto storeString = [&file](const char* name, const std::string& value) {
            file.AddString(name, value);
            file.SetString(name, value);
        };
        storeInt("version", version);
        storeInt("device_type", deviceType);
        storeInt("device_subtype", deviceSubtype);
        storeInt("min_noise", minimumNoise);
        storeInt("max_noise", maximumNoise);
        storeInt("radius", radius);
        storeInt("width", width);
        storeInt("height", height);
        storeString("radius_rel_error", radiusError);
        storeString("area_rel_error", areaError);
        storeString("intensity_rel_error", intensityError);
        storeString("area", area);
        storeString("path", path);
        storeString("qzr_images", images);
        storeString("comment", comment);
        storeString("calibration_date_time", calibrationTime);
        file.Save();
    }
};

// The record is returned even when loading fails, with the outcome in loaded, so that a caller can
// check what a failed load leaves behind.
zvkQZRCalibration loadSeeded(const StoredCalibration& stored, bool& loaded)
{
    stored.Seed();
    zvkQZRCalibration calibration;
    loaded = calibration.Load("", 1, "Common");
    return calibration;
}

// A valid record of one capture, built through the record's own operations.
zvkQZRCalibration oneImageCalibration()
{
    zvkQZRCalibration c;
    c.radius = 100;
    c.minimumNoise = 10;
    c.maximumNoise = 200;
    c.width = 320;
    c.height = 240;
    c.radiusError = 0.25;
    c.areaError = 1.5;
    c.intensityError = 2.75;
    // A flat table keeps the expected results simple: scaled areas are 1000 times the ratio of
    // picture sizes whatever the level, and the noise level found in it is 0.
    for (int level = 0; level < 256; ++level)
        c.area[level] = 1000;
    c.calibrationTime = at(2008, 1, 2, 9, 30, 15);
    c.deviceModel = zvkQZRDeviceModel(1, 9);
    // Path and latestCaptureTime are not set by hand: adding the first image fills them, here with
    // "C:\cal\" and noon of 1 January 2008.
    c.AddImage("C:\\cal\\a.bmp", at(2008, 1, 1, 12, 0, 0), 1.5, 2.0, 3.0);
    return c;
}

// Built from the iterator range, the string keeps zero bytes. The blobs are full of them, and a
// conversion that took the data for a C string would stop at the first.
std::string bytesOf(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(QZRCalibration, LoadsTheCaptureProgramsRecord)
{
    bool loaded = false;
    const zvkQZRCalibration c = loadSeeded(StoredCalibration(), loaded);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(c.IsValid());
    EXPECT_EQ(c.deviceModel, zvkQZRDeviceModel(2, 6));
    EXPECT_EQ(c.minimumNoise, 12u);
    EXPECT_EQ(c.maximumNoise, 180u);
    EXPECT_EQ(c.radius, 60u);
    EXPECT_EQ(c.width, 320u);
    EXPECT_EQ(c.height, 240u);
    EXPECT_DOUBLE_EQ(c.radiusError, 0.31);
    EXPECT_DOUBLE_EQ(c.areaError, 2.47);
    EXPECT_DOUBLE_EQ(c.intensityError, 3.12);
    EXPECT_EQ(c.comment, "Тестовый объект");
    EXPECT_EQ(c.calibrationTime, at(2008, 1, 2, 9, 30, 15));
    EXPECT_EQ(c.area[0], 1000u);
    EXPECT_EQ(c.area[255], 745u);

    // The image joins the Windows folder with "\" and is split again.
    ASSERT_EQ(c.images.size(), 1u);
    EXPECT_EQ(c.path, "C:\\cal\\");
    EXPECT_EQ(c.GetImageName(0), "a.bmp");
    EXPECT_EQ(c.GetImagePath(0), "C:\\cal\\a.bmp");
    EXPECT_EQ(c.GetImageTime(0), at(2008, 1, 1, 12, 0, 0));
    EXPECT_EQ(c.GetImageRadiusError(0), 1.5);
    EXPECT_EQ(c.GetImageAreaError(0), 2.0);
    EXPECT_EQ(c.GetImageIntensityError(0), 3.0);
    EXPECT_EQ(c.latestCaptureTime, at(2008, 1, 1, 12, 0, 0));

    // Outside the list: empty values.
    for (int index : {-1, 1}) {
        // With one image only index 0 is valid, so -1 and 1 test the nearest index on either side.
        EXPECT_EQ(c.GetImageName(index), "");
        EXPECT_EQ(c.GetImagePath(index), "");
        EXPECT_TRUE(c.GetImageTime(index).is_not_a_date_time());
        EXPECT_EQ(c.GetImageRadiusError(index) + c.GetImageAreaError(index) + c.GetImageIntensityError(index), 0.0);
    }
}

TEST(QZRCalibration, RegistryCases)
{
    // Each case alters one aspect of a good record. The malformed areas go in front of 255 good
    // ones, making 256 pieces, so a refusal comes from the text and not from the count. Empty
    // pieces do not count: "1000,,999" still puts 999 at index 1. A number too large for 32 bits
    // does not fail but becomes 4294967295.
    const struct {
        const char* name;
        std::function<void(StoredCalibration&)> change;
        bool loads;
        std::function<void(const zvkQZRCalibration&)> check;
    } cases[] = {
        {"version 2", [](StoredCalibration& s) { s.version = 2; }, false, nullptr},
        {"version 3 has no device model", [](StoredCalibration& s) { s.version = 3; }, true,
         [](const zvkQZRCalibration& c) { EXPECT_EQ(c.deviceModel, zvkQZRDeviceModel(0, 0)); }},
        {"version 256 reads as 0", [](StoredCalibration& s) { s.version = 256; }, false, nullptr},
        {"device subtype out of range", [](StoredCalibration& s) { s.deviceSubtype = 11; }, true,
         [](const zvkQZRCalibration& c) { EXPECT_EQ(c.deviceModel, zvkQZRDeviceModel(2, 0)); }},
        {"255 areas", [](StoredCalibration& s) { s.area = areaText(255); }, false, nullptr},
        {"257 areas", [](StoredCalibration& s) { s.area = areaText(257); }, false, nullptr},
        {"256 areas and an empty piece", [](StoredCalibration& s) { s.area.insert(s.area.find(','), ","); }, true,
         [](const zvkQZRCalibration& c) { EXPECT_EQ(c.area[1], 999u); }},
        {"an area with a letter", [](StoredCalibration& s) { s.area = "12a," + areaText(255); }, false, nullptr},
        {"an area with a sign", [](StoredCalibration& s) { s.area = "+12," + areaText(255); }, false, nullptr},
        {"an area with a blank", [](StoredCalibration& s) { s.area = " 12," + areaText(255); }, false, nullptr},
        {"an area beyond 32 bits", [](StoredCalibration& s) { s.area = "99999999999," + areaText(255); }, true,
         [](const zvkQZRCalibration& c) { EXPECT_EQ(c.area[0], 4294967295u); }},
        {"no area", [](StoredCalibration& s) { s.area = ""; }, true,
         [](const zvkQZRCalibration& c) { EXPECT_EQ(c.area, decltype(c.area){}); }},
        {"a second folder is ignored",
         [](StoredCalibration& s) { s.images += "|sub\\b.bmp|20090101T120000|1|1|1|c.bmp|20070101T000000|4|5|6"; },
         true,
         [](const zvkQZRCalibration& c) {
             // Of three groups the middle one is dropped for its folder, so c.bmp moves up to
             // index 1. The latest time stays in 2008: the dropped image's 2009 must not count,
             // and c.bmp's 2007 is earlier.
             ASSERT_EQ(c.images.size(), 2u);
             EXPECT_EQ(c.GetImagePath(1), "C:\\cal\\c.bmp");
             EXPECT_EQ(c.latestCaptureTime, at(2008, 1, 1, 12, 0, 0));
         }},
        {"a forward-slash folder", [](StoredCalibration& s) { s.path = "/data/cal "; }, true,
         [](const zvkQZRCalibration& c) { EXPECT_EQ(c.GetImagePath(0), "/data/cal/a.bmp"); }},
        {"an image time that does not parse", [](StoredCalibration& s) { s.images = "a.bmp|soon|1.5|2|3"; }, true,
         [](const zvkQZRCalibration& c) {
             // An unreadable time does not cost the image its place in the list; it only leaves
             // the latest capture time unset.
             EXPECT_TRUE(c.GetImageTime(0).is_not_a_date_time());
             EXPECT_TRUE(c.latestCaptureTime.is_not_a_date_time());
         }},
        {"an incomplete image group", [](StoredCalibration& s) { s.images += "|b.bmp|20080101T120000|1|2"; }, false,
         nullptr},
        {"an image error that does not convert",
         [](StoredCalibration& s) { s.images = "a.bmp|20080101T120000|1,5|2|3"; }, false, nullptr},
        {"overall errors that do not convert",
         [](StoredCalibration& s) {
             // The overall errors are lenient where the image errors are strict: "1,5" here gives
             // 0 and the record loads, while the same text within an image group refuses the whole
             // record.
             s.radiusError = "1,5";
             s.areaError = "";
             s.intensityError = "x";
         },
         true, [](const zvkQZRCalibration& c) { EXPECT_EQ(c.radiusError + c.areaError + c.intensityError, 0.0); }},
        {"no images", [](StoredCalibration& s) { s.images = "||"; }, false, nullptr},
        {"noise range upside down", [](StoredCalibration& s) { s.minimumNoise = 180; }, false, nullptr},
        {"no radius", [](StoredCalibration& s) { s.radius = 0; }, false, nullptr},
        {"a time that does not parse", [](StoredCalibration& s) { s.calibrationTime = "yesterday"; }, true,
         [](const zvkQZRCalibration& c) { EXPECT_TRUE(c.calibrationTime.is_not_a_date_time()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case keeps one change from reaching the next. The cases share
        // one registry key, so seeding has to write all the values again, not only the changed
        // one.
        StoredCalibration stored;
        c.change(stored);
        bool loaded = false;
        const zvkQZRCalibration calibration = loadSeeded(stored, loaded);
        EXPECT_EQ(loaded, c.loads);
        if (!c.loads) {
            // A failure late in loading, such as a bad image group, must not leave the fields read
            // before it in the record.
            EXPECT_EQ(calibration, zvkQZRCalibration()); // reset
        } else if (c.check) {
            c.check(calibration);
        }
    }
}

TEST(QZRCalibration, MissingKeyDoesNotLoad)
{
    // Starting from a filled record shows that a failed load clears the old contents; an empty one
    // would pass even if Load did nothing.
    zvkQZRCalibration calibration = oneImageCalibration();
    EXPECT_FALSE(calibration.Load("nowhere", 1, "Common"));
    EXPECT_EQ(calibration, zvkQZRCalibration());
}

TEST(QZRCalibration, ImagePaths)
{
    // The cut comes after the last separator of either kind, so the folder keeps its separator and
    // folder plus name gives the full text again. Without a separator all of it is the name; with
    // one at the end the name is empty.
    const struct {
        const char* full;
        const char* folder;
        const char* name;
    } splits[] = {
        {"C:\\cal\\a.bmp", "C:\\cal\\", "a.bmp"},
        {"/data/cal/a.bmp", "/data/cal/", "a.bmp"},
        {"C:\\cal/sub\\a.bmp", "C:\\cal/sub\\", "a.bmp"},
        {"a.bmp", "", "a.bmp"},
        {"C:\\cal\\", "C:\\cal\\", ""},
    };
    for (const auto& s : splits) {
        std::string folder, name;
        zvkSplitCalibrationImagePath(s.full, folder, name);
        EXPECT_EQ(folder, s.folder) << s.full;
        EXPECT_EQ(name, s.name) << s.full;
    }

    // A folder with only backslashes is joined with "\"; one holding a "/", or no separator at
    // all, with "/". Nothing is added after a closing separator or to an empty folder. Outer
    // blanks go from the "/data/cal" texts but stay in "C:\my cal ".
    const struct {
        const char* folder;
        const char* joined;
    } joins[] = {
        {"", "a.bmp"},
        {"C:\\cal", "C:\\cal\\a.bmp"},
        {"C:\\cal\\", "C:\\cal\\a.bmp"},
        {"/data/cal/", "/data/cal/a.bmp"},
        {"/data/cal", "/data/cal/a.bmp"},
        {" /data/cal ", "/data/cal/a.bmp"},
        {"C:\\cal/x", "C:\\cal/x/a.bmp"},
        {"cal", "cal/a.bmp"},
        {"C:\\my cal ", "C:\\my cal \\a.bmp"}, // texts are kept as they are
    };
    for (const auto& j : joins)
        EXPECT_EQ(zvkJoinCalibrationImagePath(j.folder, "a.bmp"), j.joined) << j.folder;
}

TEST(QZRCalibration, ImagesOfOneFolderOnly)
{
    zvkQZRCalibration c;
    // The first image fixes the folder for the record even though it has no time.
    c.AddImage("/cal/a.bmp", boost::posix_time::not_a_date_time, 0, 0, 0);
    EXPECT_TRUE(c.latestCaptureTime.is_not_a_date_time());
    c.AddImage("/cal/b.bmp", at(2008, 3, 1, 0, 0, 0), 0, 0, 0);
    // Earlier than the image before it, this one shows that the latest time is the maximum and not
    // the time added last.
    c.AddImage("/cal/c.bmp", at(2008, 2, 1, 0, 0, 0), 0, 0, 0);
    c.AddImage("/other/d.bmp", at(2009, 1, 1, 0, 0, 0), 0, 0, 0);
    // An image of the right folder is still taken after one was refused, and its missing time does
    // not clear the latest one.
    c.AddImage("/cal/e.bmp", boost::posix_time::not_a_date_time, 0, 0, 0);
    ASSERT_EQ(c.images.size(), 4u);
    EXPECT_EQ(c.GetImageName(3), "e.bmp");
    EXPECT_EQ(c.path, "/cal/");
    EXPECT_EQ(c.latestCaptureTime, at(2008, 3, 1, 0, 0, 0));
}

TEST(QZRCalibration, BlobFollowsTheFieldTable)
{
    // One image, a path of 7 characters, a name of 5, both times in whole
    // seconds, no comment.
    const zvkQZRCalibration c = oneImageCalibration();
    // The expected bytes are written field by field, apart from ToBinary, so a change of order or
    // width there shows here. A round trip alone would miss a change made alike in reader and
    // writer.
    ByteWriter expected;
    expected.U8(4);
    for (std::uint32_t value : {100u, 10u, 200u, 320u, 240u})
        expected.U32(value);
    for (double value : {0.25, 1.5, 2.75})
        expected.F64(value);
    // A text is a 32-bit count of UTF-16 units followed by two bytes for each: 4 + 7 × 2 = 18
    // bytes here.
    expected.Utf16String("C:\\cal\\");
    expected.U32(1);
    expected.Utf16String("a.bmp");
    expected.Utf16String("20080101T120000");
    for (double value : {1.5, 2.0, 3.0})
        expected.F64(value);
    expected.U32(0); // comment
    expected.Utf16String("20080102T093015");
    for (int level = 0; level < 256; ++level)
        expected.U32(1000);
    // The device model closes the layout, which is why a version 3 blob is the same blob four
    // bytes shorter.
    expected.U16(1);
    expected.U16(9);

    const std::string blob = c.ToBinary();
    // Version 1, five integers 20, three errors 24, path 18, image count 4, name 14, time 34,
    // image errors 24, empty comment 4, calibration time 34, areas 1024 and model 4 add up to
    // 1205.
    EXPECT_EQ(blob.size(), 1205u);
    EXPECT_EQ(blob, bytesOf(expected.Data()));

    zvkQZRCalibration read;
    ASSERT_TRUE(read.FromBinary(blob));
    EXPECT_EQ(read, c);
    EXPECT_EQ(zvkQZRCalibration().ToBinary(), ""); // not valid: no blob
}

TEST(QZRCalibration, CaptureProgramsBlobRoundTripsByteForByte)
{
    // Written by the still generator's own writer, with a Cyrillic comment.
    const std::string blob = bytesOf(CalibrationBlob(StandardCalibration()));
    zvkQZRCalibration c;
    ASSERT_TRUE(c.FromBinary(blob));
    EXPECT_EQ(c.comment, StandardCalibration().comment);
    EXPECT_EQ(c.images.size(), 5u);
    EXPECT_EQ(c.GetImagePath(4), "/home/qzr/calibration/cal05.bmp");
    EXPECT_EQ(c.latestCaptureTime, at(2008, 2, 20, 10, 23, 0));
    // Equal bytes after reading and writing show that no field of the foreign blob was lost or
    // rounded on the way.
    EXPECT_EQ(c.ToBinary(), blob);

    // Texts of any characters, an embedded NUL included.
    c.comment = "a\0b ЖЁ ☃ 😀"s;
    // The NUL must not end the text, and the last character needs two UTF-16 units, so the stored
    // count is larger than the number of characters.
    zvkQZRCalibration again;
    ASSERT_TRUE(again.FromBinary(c.ToBinary()));
    EXPECT_EQ(again.comment, c.comment);
}

TEST(QZRCalibration, OldAndDamagedBlobs)
{
    zvkQZRCalibration c = oneImageCalibration();
    // A version 2 blob is accepted without its contents being read: the result is true, yet the
    // record is reset. An empty blob resets it too but returns false.
    EXPECT_TRUE(c.FromBinary(std::string("\x02", 1) + "anything"));
    EXPECT_EQ(c, zvkQZRCalibration());
    c = oneImageCalibration();
    EXPECT_FALSE(c.FromBinary(""));
    EXPECT_EQ(c, zvkQZRCalibration());

    // Version 3 has no device model; bytes after the last field are ignored.
    std::string blob = oneImageCalibration().ToBinary();
    // The four bytes cut off are the two 16-bit halves of the device model; the version byte at
    // offset 0 must then say 3, or the blob would count as cut short.
    std::string version3 = blob.substr(0, blob.size() - 4);
    version3[0] = 3;
    ASSERT_TRUE(c.FromBinary(version3 + "tail"));
    EXPECT_EQ(c.deviceModel, zvkQZRDeviceModel());
    EXPECT_EQ(c.radius, 100u);

    // Every cut fails and leaves the record reset.
    for (std::size_t length = 1; length < blob.size(); ++length) {
        // The record is filled again before each cut, since the previous failure emptied it and
        // the check for a reset would then prove nothing.
        c = oneImageCalibration();
        ASSERT_FALSE(c.FromBinary(blob.substr(0, length))) << length;
        ASSERT_EQ(c, zvkQZRCalibration()) << length;
    }

    // A valid layout of an invalid record.
    std::string noRadius = blob;
    // Offset 1 is the low byte of the radius, right after the version. The radius of 100 fits in
    // that byte, so clearing it makes the whole number 0 while the layout stays intact.
    noRadius[1] = 0;
    EXPECT_FALSE(c.FromBinary(noRadius));
}

TEST(QZRCalibration, CountsBeyondTheBlobFailAtOnce)
{
    // Offsets of the counts in the one-image blob: path, images, name, time,
    // comment, calibration time.
    const std::string blob = oneImageCalibration().ToBinary();
    // Version, integers and errors take 1 + 20 + 24 = 45 bytes, so the path's count is at 45. Its
    // 18 bytes lead to 63, the image count to 67, the name to 81, the time and image errors to
    // 139, the empty comment to 143. Each count becomes 4294967295, far more than 1205 bytes can
    // hold. A change to the layout or to the sample's texts moves these offsets.
    for (std::size_t offset : {45u, 63u, 67u, 81u, 139u, 143u}) {
        std::string damaged = blob;
        damaged.replace(offset, 4, "\xFF\xFF\xFF\xFF");
        zvkQZRCalibration c;
        EXPECT_FALSE(c.FromBinary(damaged)) << offset;
    }
}

TEST(QZRCalibration, Scaling)
{
    zvkQZRCalibration c = oneImageCalibration(); // radius 100, 320 × 240, area 1000
    EXPECT_EQ(c.GetScaledRadius(640, 480), 200);
    EXPECT_EQ(c.GetScaledArea(0, 640, 480), 4000);
    // 641 × 481 is 308321 pixels against 76800, so 1000 scales to 4014.6 and is rounded to 4015;
    // cutting off the fraction would give 4014.
    EXPECT_EQ(c.GetScaledArea(10, 641, 481), 4015);
    EXPECT_EQ(c.GetScaledArea(255, 320, 240), 1000);
    EXPECT_EQ(c.GetScaledArea(256, 640, 480), 0);
    EXPECT_EQ(c.GetScaledArea(-1, 640, 480), 0);
    EXPECT_EQ(c.GetScaledRadius(0, 480), 0);
    EXPECT_EQ(c.GetScaledArea(0, 640, -1), 0);
    // 70000 × 70000 wraps in 32 bits (to 605032704); in 64 it does not.
    EXPECT_EQ(c.GetScaledArea(0, 70000, 70000), 63802083);
    // A product that wrapped to exactly 0 divided by zero.
    c.width = 65536;
    c.height = 65536;
    EXPECT_EQ(c.GetScaledArea(0, 65536, 65536), 1000);
    // The width is unchanged and the radius stays 100 although the height shrinks to 1, so the
    // height's ratio does not pull the radius down.
    EXPECT_EQ(c.GetScaledRadius(65536, 1), 100);

    // A radius of 0 makes the record invalid, and then the areas scale to 0 as well, though their
    // table is still filled.
    c.radius = 0;
    EXPECT_EQ(c.GetScaledRadius(640, 480), 0);
    EXPECT_EQ(c.GetScaledArea(0, 640, 480), 0);
}

TEST(QZRCalibration, NoiseLevelOfTheTestObject)
{
    // The area table is the test object's histogram counted from the top: a
    // flat table has no rise, the generated test object's falls off at the
    // edge of its glow.
    EXPECT_EQ(oneImageCalibration().GetNoiseLevel(), 0);
    zvkQZRCalibration c;
    ASSERT_TRUE(c.FromBinary(bytesOf(CalibrationBlob(StandardCalibration()))));
    EXPECT_EQ(c.GetNoiseLevel(), zvkQZRImageHistogram::NoiseLevel(StandardCalibration().area.data()));
    // Without this check the comparison above would also hold if both sides found no rise and
    // returned 0.
    EXPECT_GT(c.GetNoiseLevel(), 0);
}

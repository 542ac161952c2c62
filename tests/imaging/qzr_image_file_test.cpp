// Image files: loading a capture program's still, refusing files without the
// position marker, saving, and turning by 180 degrees.
#include "imaging/qzr_image.h"

#include "foundation/date_time.h"
#include "foundation/file.h"
#include "imaging/file_creation_time_source.h"
#include "tests/imaging/bmp_test_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "tools/synthetic_stills/still_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

using boost::posix_time::ptime;

// Copies byte for byte by iterator range, so zero bytes inside a BMP do not end the string.
std::string bytesOf(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// GoogleTest builds a new fixture object for each test, so the still and the directory are set up
// afresh. Tests write the still with attributes of their choice, load it and compare the image
// with the generated pixels.
class QZRImageFileTest : public testing::Test {
protected:
    const StillPicture still = GenerateStill(StandardStill(320, 240));

    std::string writeStill(const std::string& name, const StillAttributes& attributes)
    {
        const std::string path = (dir / name).string();
        EXPECT_TRUE(WriteStillFile(path, still, attributes));
        return path;
    }

    // Stops at the first wrong pixel, which avoids up to 76,800 messages; the ASSERT leaves just
    // this helper, so the calling test goes on.
    void expectStillPixels(const zvkQZRImage& image)
    {
        ASSERT_EQ(image.GetWidth(), still.width);
        ASSERT_EQ(image.GetHeight(), still.height);
        for (int y = 0; y < still.height; ++y) {
            for (int x = 0; x < still.width; ++x)
                ASSERT_EQ(image.GetGreyValue(x, y), still.At(x, y)) << x << ", " << y;
        }
    }

    TempDir dir;
};

TEST_F(QZRImageFileTest, AStillWithThePositionMarkerLoadsAndIsAnalysed)
{
    const std::string path = writeStill("still.bmp", StandardAttributes());
    zvkQZRImage image;
    ASSERT_TRUE(image.LoadFromFile(path));
    expectStillPixels(image);
    EXPECT_EQ(image.GetFilePath(), path);
    EXPECT_EQ(image.GetCaptureTime(), zvkDateTimeFromIsoString("20080226T125756"));
    EXPECT_TRUE(image.GetAttributes().HasCalibration());
    EXPECT_TRUE(image.GetAttributes().HasPositionMarker());
    EXPECT_EQ(image.GetAttributes().GetDeviceModel(), (zvkQZRDeviceModel{2, 6}));
    EXPECT_FALSE(image.GetKeptFragments().empty());
    EXPECT_EQ(image.GetGlowImage().GetWidth(), still.width);
}

// Covers a trailer that is absent, damaged or without the marker, and a file that does not exist.
// The image must end up empty both when it is new and when an earlier load had succeeded.
TEST_F(QZRImageFileTest, FilesWithoutThisLoadsMarkerAreRefused)
{
    StillAttributes withoutMarker = StandardAttributes();
    withoutMarker.positionMarker = false;
    std::vector<std::uint8_t> cut = StillFileBytes(still, StandardAttributes());
    cut.resize(cut.size() - Trailer(StandardAttributes()).size());
    const std::string cutPath = (dir / "cut.bmp").string();
    writeFileBytes(cutPath, bytesOf(cut));
    const std::string trailerCutShort = (dir / "short.bmp").string();
    std::vector<std::uint8_t> shortened = StillFileBytes(still, StandardAttributes());
    // Removes a single byte, the twentieth from the end; the 19 bytes after it move up, so the
    // trailer is one byte short with its ending intact.
    shortened.erase(shortened.end() - 20);
    writeFileBytes(trailerCutShort, bytesOf(shortened));

    const std::string cases[] = {
        cutPath,
        trailerCutShort,
        writeStill("no_marker.bmp", withoutMarker),
        writeStill("no_trailer.bmp", StillAttributes()),
        (dir / "missing.bmp").string(),
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        zvkQZRImage image;
        EXPECT_FALSE(image.LoadFromFile(path));
        EXPECT_TRUE(image.IsEmpty());
        EXPECT_TRUE(image.GetFilePath().empty());

        // Nor does a marker left by an earlier load let such a file in.
        zvkQZRImage reused;
        // The good load fills the image and its attributes first, so the checks below show that
        // the refused load cleared them.
        ASSERT_TRUE(reused.LoadFromFile(writeStill("good.bmp", StandardAttributes())));
        EXPECT_FALSE(reused.LoadFromFile(path));
        EXPECT_TRUE(reused.IsEmpty());
        EXPECT_TRUE(reused.GetFilePath().empty());
        EXPECT_EQ(reused.GetCenterX(), -1);
        EXPECT_TRUE(reused.GetCaptureTime().is_not_a_date_time());
    }
}

TEST_F(QZRImageFileTest, SavedImagesLoadBackEqual)
{
    StillAttributes attributes = StandardAttributes();
    attributes.handCentre = StillAttributes::Point{150, 110};
    zvkQZRImage image;
    ASSERT_TRUE(image.LoadFromFile(writeStill("still.bmp", attributes)));
    // Values set after loading can reach the second image through the saved file alone. 1.25 is
    // exact in binary, so the orientation is compared without a tolerance.
    image.SetOrientation(1.25);
    image.SetEllipseSemiaxes(60, 80, 1);

    const std::string copyPath = (dir / "copy.bmp").string();
    std::uint64_t size = 0;
    ASSERT_TRUE(image.zvkSaveImageFile(copyPath, &size));
    EXPECT_EQ(size, std::filesystem::file_size(copyPath));

    zvkQZRImage loaded;
    ASSERT_TRUE(loaded.LoadFromFile(copyPath));
    expectStillPixels(loaded);
    EXPECT_EQ(loaded.GetAttributesText(), image.GetAttributesText());
    EXPECT_EQ(loaded.GetCenterX(), 150);
    EXPECT_EQ(loaded.GetAttributes().GetOrientation(), 1.25);
    EXPECT_EQ(loaded.GetAttributes().GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{60, 80}));
}

TEST_F(QZRImageFileTest, AFailedSaveLeavesTheFileAsItWas)
{
    zvkQZRImage image;
    ASSERT_TRUE(image.LoadFromFile(writeStill("still.bmp", StandardAttributes())));
    const std::string target = (dir / "target.bmp").string();
    writeFileBytes(target, "the earlier file");
    {
        // A limit of 1000 bytes cannot hold 76,800 pixels, so both saves fail, that of the loaded
        // picture and that of the turned one. The limit ends with this block, before the file is
        // read back.
        ScopedFileSizeLimit limit(1000);
        EXPECT_FALSE(image.zvkSaveImageFile(target));
        image.Rotate180();
        EXPECT_FALSE(image.zvkSaveImageFile(target));
    }
    EXPECT_EQ(readFileBytes(target), "the earlier file");
    // With the limit gone, the empty image is what makes this save fail.
    EXPECT_FALSE(zvkQZRImage().zvkSaveImageFile(target));
}

TEST_F(QZRImageFileTest, TurningTwiceRestoresPixelsAndCentre)
{
    StillAttributes attributes = StandardAttributes();
    attributes.handCentre = StillAttributes::Point{100, 50};
    zvkQZRNoiseFilterParameters filter;
    filter.workRadius = 50;
    zvkQZRImage image;
    // Set before loading, because loading already analyses the picture; the turn below works with
    // the same filter.
    image.SetNoiseFilter(filter);
    ASSERT_TRUE(image.LoadFromFile(writeStill("still.bmp", attributes)));

    image.Rotate180();
    // The turned picture was analysed around the centre it had before.
    ASSERT_FALSE(image.GetKeptFragments().empty());
    // With centre (100, 50) and radius 50 the boxes lie within 50..150 across and 0..100 down.
    // Around the turned centre (219, 189) they would lie within 169..269 and 139..239, so the two
    // are told apart.
    for (const auto& fragment : image.GetKeptFragments()) {
        EXPECT_GE(fragment->box.left, 100 - 50);
        EXPECT_LE(fragment->box.right, 100 + 50);
        EXPECT_GE(fragment->box.top, 50 - 50);
        EXPECT_LE(fragment->box.bottom, 50 + 50);
    }
    // Turning maps x to 319 - x and y to 239 - y: 319 - 100 = 219 and 239 - 50 = 189. The centre
    // still counts as set by hand.
    EXPECT_EQ(image.GetCenterX(), 219);
    EXPECT_EQ(image.GetCenterY(), 189);
    EXPECT_EQ(image.GetAttributes().IsCentreByHand(), 1);
    for (const auto& [x, y] : {std::pair{0, 0}, {319, 239}, {17, 200}, {160, 120}})
        EXPECT_EQ(image.GetGreyValue(x, y), still.At(319 - x, 239 - y));

    // A turned image saves and loads turned.
    const std::string turnedPath = (dir / "turned.bmp").string();
    ASSERT_TRUE(image.zvkSaveImageFile(turnedPath));
    zvkQZRImage turned;
    ASSERT_TRUE(turned.LoadFromFile(turnedPath));
    EXPECT_EQ(turned.GetGreyValue(0, 0), still.At(319, 239));
    EXPECT_EQ(turned.GetCenterX(), 219);

    image.Rotate180();
    expectStillPixels(image);
    EXPECT_EQ(image.GetCenterX(), 100);
    EXPECT_EQ(image.GetCenterY(), 50);
}

TEST_F(QZRImageFileTest, TurningTurnsTheSplineAndKeepsAnUnsetCentre)
{
    zvkQZRImage image;
    ASSERT_TRUE(image.LoadFromFile(writeStill("still.bmp", StandardAttributes())));
    SPLINE_DATA spline;
    spline.SetCentre(160, 120, true);
    spline.AddPoint(10.6, 20.2, false, 0);
    spline.AddPoint(300.0, 20.0, false, 0);
    spline.Build();
    image.GetAttributes().SetSpline(spline);
    // Unset without a pass, which would find a centre.
    image.GetAttributes().SetCentre(-1, -1, 0);

    image.Rotate180();
    const SPLINE_DATA& turned = image.GetAttributes().GetSpline();
    ASSERT_EQ(turned.GetCount(), 2);
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    turned.GetCentre(centreX, centreY);
    EXPECT_EQ(centreX, 159);
    EXPECT_EQ(centreY, 119);
    EXPECT_TRUE(turned.IsCentreFixed());
    EXPECT_TRUE(turned.IsBuilt());
    std::vector<std::pair<double, double>> points;
    for (std::int32_t i = 0; i < turned.GetCount(); ++i)
        points.emplace_back(turned.GetPoint(i)->x, turned.GetPoint(i)->y);
    // Sorting makes the check independent of the order the spline keeps. Points lose their
    // fraction after the turn, not before: 319 - 10.6 = 308.4 gives 308 and 239 - 20.2 = 218.8
    // gives 218, where cutting first would give 309 and 219.
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{19.0, 219.0}, {308.0, 218.0}}));
    // An unset centre is left at -1 and not turned into 319 + 1 = 320.
    EXPECT_EQ(image.GetCenterX(), -1);
    EXPECT_EQ(image.GetCenterY(), -1);
}

// The creation time comes from a source the test installs; the modification
// time is set on the file, in a time zone without summer time.
class FileTimes {
public:
    FileTimes(const std::string& path, const char* created, const char* modified)
    {
        setenv("TZ", "UTC", 1);
        tzset();
        creation = zvkDateTimeFromIsoString(created);
        m_previous = zvkSetFileCreationTimeSource([](const std::string&) { return creation; });
        const ptime epoch(boost::gregorian::date(1970, 1, 1));
        // The first entry is the access time, set to 0; the second is the modification time in
        // whole seconds since 1970, so 20080301T090000 becomes 1204362000.
        const timespec times[2] = {{0, 0}, {(zvkDateTimeFromIsoString(modified) - epoch).total_seconds(), 0}};
        EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    // Puts the earlier source back; copying is deleted because a copy would do this a second time.
    ~FileTimes() { zvkSetFileCreationTimeSource(m_previous); }
    FileTimes(const FileTimes&) = delete;
    FileTimes& operator=(const FileTimes&) = delete;

private:
    // Static because the lambda installed as the source captures nothing; two objects alive at
    // once would share this one value.
    static inline ptime creation;
    zvkFileCreationTimeSource m_previous = nullptr;
};

TEST_F(QZRImageFileTest, AMissingCaptureTimeComesFromTheFileTimes)
{
    StillAttributes withoutTime = StandardAttributes();
    withoutTime.captureTime.reset();
    // Creation is 10:00 and modification 09:00. A trailer that lacks a time gives the creation
    // time even though the other is earlier; a file with no trailer gives 09:00.
    const struct {
        const char* name;
        StillAttributes attributes;
        const char* expected;
    } cases[] = {
        {"a trailer without capture time takes the creation time", withoutTime, "20080301T100000"},
        {"without a trailer the earlier of the two times", StillAttributes(), "20080301T090000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writeStill("still.bmp", c.attributes);
        // Comes after the still is written, since writing sets the modification time again.
        FileTimes times(path, "20080301T100000", "20080301T090000");
        zvkFile file(path, zvkFile::OpenExisting, zvkFile::ReadOnly, 1);
        zvkQZRImage image;
        // The attributes are read directly because LoadFromFile refuses a file without a trailer.
        image.ReadAttributes(file);
        EXPECT_EQ(image.GetAttributes().GetCaptureTime(), zvkDateTimeFromIsoString(c.expected));
    }
}

} // namespace

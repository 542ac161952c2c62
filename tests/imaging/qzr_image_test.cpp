// The QZR image object: construction and copying, the class-wide display
// settings, the setters and what they run, the getters and the processing
// pass.
#include "imaging/qzr_image.h"

#include "foundation/date_time.h"
#include "foundation/reg_file.h"
#include "imaging/qzr_sector.h"
#include "tests/imaging/qzr_test_pictures.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/image.h>

#include <cmath>
#include <utility>

namespace {

using boost::posix_time::ptime;

// These seven names are both what the helper below registers and what the test loops over to
// check, so a setting left out of this list is neither read back nor compared.
const char* const displaySettingNames[] = {"show_min_isoline",   "show_max_isoline",   "show_min_rectangle",
                                           "show_inner_contour", "show_outer_contour", "show_area",
                                           "show_inner_radius"};

// Reads what the registry holds for the class. Each name is registered with defaultValue before
// Load, so a setting with no stored value comes back as defaultValue. Passing the opposite of the
// expected value therefore tells a stored setting from a missing one.
zvkRegFile storedDisplaySettings(bool defaultValue)
{
    zvkRegFile file("HKEY_CURRENT_USER", "qzr_image", 1, "Common");
    for (const char* name : displaySettingNames)
        file.AddBool(name, defaultValue);
    file.Load();
    return file;
}

// An image without a picture still answers its readers: -1 stands for no centre and no highlighted
// point, and a pixel read gives 0 even at (0, 0).
TEST(QZRImageTest, ANewImageIsEmptyAndUnanalysed)
{
    const zvkQZRImage image;
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(image.GetCenterX(), -1);
    EXPECT_EQ(image.GetCenterY(), -1);
    EXPECT_TRUE(image.GetCaptureTime().is_not_a_date_time());
    EXPECT_TRUE(image.GetAttributesText().empty());
    EXPECT_EQ(image.GetMinRectangle(), zvkQZRBox());
    EXPECT_EQ(image.GetGlowPixelCount(), 0u);
    EXPECT_FALSE(image.GetShowControlPoints());
    EXPECT_TRUE(image.GetShowSectorNumbers());
    EXPECT_EQ(image.GetHighlightedSplinePoint(), -1);
    EXPECT_EQ(image.GetResultFrame().GetName(), "Frame");
    EXPECT_EQ(image.GetIntensity(0, 0, false), 0);
}

TEST(QZRImageTest, TheFirstImageLoadsAndWritesTheDisplaySettings)
{
    zvkRegFile stored = storedDisplaySettings(false);
    stored.SetBool("show_area", true);
    stored.Save();
    // The settings belong to the class, so an image built in an earlier test may have loaded them
    // already. After the reset the next constructor has to go to the registry again and finds
    // show_area.
    zvkQZRImage::ResetDisplaySettings();
    {
        // Constructing the image is the step under test; the settings are read through the class
        // afterwards, when the image is gone.
        const zvkQZRImage image;
    }
    EXPECT_TRUE(zvkQZRImage::GetDisplaySettings().GetBool("show_area"));
    EXPECT_FALSE(zvkQZRImage::GetDisplaySettings().GetBool("show_min_isoline"));
    // The missing ones were written with their default, false.
    const zvkRegFile written = storedDisplaySettings(true);
    // The read-back used true as its default, so any of the six other names that had not been
    // written would come back true and fail here.
    for (const char* name : displaySettingNames)
        EXPECT_EQ(written.GetBool(name), std::string(name) == "show_area") << name;
}

TEST(QZRImageTest, SemiaxesAreLimitedToHalfThePicture)
{
    zvkQZRImage image;
    // Without a picture there is no size to limit by, so 500 is kept as given.
    image.SetEllipseSemiaxes(500, 500, 1);
    EXPECT_EQ(image.GetAttributes().GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{500, 500}));
    analyseArt(image, std::vector<std::string>(240, std::string(320, '.')), 1);
    // The picture is now 320 by 240, and each semiaxis is cut to half of its own side: 500 becomes
    // 160 and 400 becomes 120.
    image.SetEllipseSemiaxes(500, 400, 1);
    EXPECT_EQ(image.GetAttributes().GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{160, 120}));
    EXPECT_EQ(image.GetAttributes().IsEllipseByHand(), 1);
}

TEST(QZRImageTest, CaptureTimesAreRoundedToTheSecond)
{
    const ptime noon = zvkDateTimeFromIsoString("20080226T120000");
    // Half a second rounds up and one microsecond less rounds down. The third time is one
    // microsecond before midnight, so rounding carries it into the next day. A time that is not a
    // date is ignored.
    const struct {
        ptime given;
        ptime stored;
    } cases[] = {
        {noon + boost::posix_time::microseconds(500000), noon + boost::posix_time::seconds(1)},
        {noon + boost::posix_time::microseconds(499999), noon},
        {noon + boost::posix_time::hours(12) - boost::posix_time::microseconds(1), noon + boost::posix_time::hours(12)},
        {ptime(boost::posix_time::not_a_date_time), noon},
    };
    for (const auto& c : cases) {
        zvkQZRImage image;
        // Noon is stored first so that the last case can show the old time staying in place; on a
        // new image an ignored time would look the same as a stored invalid one.
        image.SetCaptureTime(noon);
        image.SetCaptureTime(c.given);
        EXPECT_EQ(image.GetAttributes().GetCaptureTime(), c.stored) << zvkDateTimeToIsoString(c.given);
    }
}

TEST(QZRImageTest, IntensityReadOutHidesNoiseAndIsZeroOutside)
{
    zvkQZRImage image;
    // The noise level is 100 and the three pixels are 100, 101 and 40. With the last argument of
    // GetIntensity true, a pixel must be above the level to show: 100 reads as 0 and 101 stays.
    // With false the values come back unfiltered.
    image.SetNoiseFilter(fixedNoiseFilter(100, 1));
    convertDib(image, greyDib({{100, 101, 40}}));
    EXPECT_EQ(image.GetIntensity(0, 0, false), 100);
    EXPECT_EQ(image.GetIntensity(0, 0, true), 0);
    EXPECT_EQ(image.GetIntensity(1, 0, true), 101);
    EXPECT_EQ(image.GetIntensity(2, 0, false), 40);
    // The picture is 3 by 1, so the first four points lie one step outside its left, right, top
    // and bottom edges, and the last is far outside in both directions.
    for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 1}, {-100000, 100000}}) {
        EXPECT_EQ(image.GetIntensity(x, y, false), 0) << x << ", " << y;
        EXPECT_EQ(image.GetGreyValue(x, y), 0) << x << ", " << y;
    }
}

TEST(QZRImageTest, PixelsChangeOnlyByAConversion)
{
    zvkQZRImage image;
    analyseArt(image, {"#.", ".#"}, 1);
    // The address is compared after the four calls to show that the buffer was not replaced, and
    // the two pixel checks show that it was not written to in place.
    const std::uint8_t* bits = image.GetBits();
    image.Fill(7);
    image.ZeroPixels();
    // A wxImage made this way is black and has the picture's own size, so had it been taken over,
    // the bright pixel at (0, 0) would read 0.
    image.FromWxImage(wxImage(2, 2));
    image.FromWxBitmap(wxBitmap());
    EXPECT_EQ(image.GetBits(), bits);
    EXPECT_EQ(image.GetGreyValue(0, 0), brightPixel);
    EXPECT_EQ(image.GetGreyValue(1, 0), 0);
}

TEST(QZRImageTest, CopiesShareFragmentRecordsButNotPixelChanges)
{
    zvkQZRImage image;
    // Two fragments: a block of four pixels at the top left and a single pixel at (3, 2). The
    // minimal area of 1 keeps both.
    analyseArt(image, {"##..", "##..", "...#"}, 1);
    ASSERT_EQ(image.GetKeptFragments().size(), 2u);

    zvkQZRImage copy(image);
    EXPECT_EQ(copy.GetKeptFragments(), image.GetKeptFragments());
    EXPECT_EQ(copy.GetLabelImage(), image.GetLabelImage());
    // A copy points to the same picture pixels but gets its own glow image, because the analysis
    // rewrites the glow whenever the noise filter changes.
    EXPECT_EQ(copy.GetBits(), image.GetBits());
    EXPECT_NE(copy.GetGlowImage().GetBits(), image.GetGlowImage().GetBits());

    // The copy's analysis writes into a glow image of its own.
    copy.SetNoiseFilter(fixedNoiseFilter(artNoiseLevel, 10));
    // A minimal area of 10 is more than the block's four pixels, so the copy drops the fragment
    // and its glow pixel falls to the noise level. The original's glow keeps the bright pixel.
    EXPECT_EQ(copy.GetGlowImage().GetGreyValue(0, 0), static_cast<int>(artNoiseLevel));
    EXPECT_EQ(image.GetGlowImage().GetGreyValue(0, 0), brightPixel);

    const auto fragments = image.GetKeptFragments();
    copy.Rotate180();
    EXPECT_EQ(copy.GetGreyValue(3, 2), brightPixel);
    EXPECT_EQ(image.GetGreyValue(0, 0), brightPixel);
    EXPECT_EQ(image.GetGreyValue(3, 2), brightPixel);
    EXPECT_EQ(image.GetGreyValue(3, 0), 0);
    EXPECT_EQ(image.GetGlowImage().GetGreyValue(3, 0), 0);
    EXPECT_EQ(image.GetKeptFragments(), fragments);

    zvkQZRImage assigned;
    assigned = copy;
    // Going through a reference makes this a self-assignment without the compiler warning that
    // assigning a variable to itself by name can give. The picture and fragments must survive it.
    const zvkQZRImage& itself = assigned;
    assigned = itself;
    EXPECT_EQ(assigned.GetGreyValue(3, 2), brightPixel);
    EXPECT_EQ(assigned.GetKeptFragments(), copy.GetKeptFragments());
}

TEST(QZRImageTest, AMovedImageIsTheSameAnalysisWithoutACopy)
{
    zvkQZRImage image;
    analyseArt(image, {"##..", "##..", "...#"}, 1);
    // Made before the move, this copy is the reference for everything the moved image has to hold.
    const zvkQZRImage copy(image);
    // If the glow buffer has the same address after the move, it was handed over and not copied.
    const std::uint8_t* glowBits = image.GetGlowImage().GetBits();

    zvkQZRImage moved;
    moved = std::move(image);
    EXPECT_EQ(moved.GetGlowImage().GetBits(), glowBits);
    EXPECT_EQ(moved.GetKeptFragments(), copy.GetKeptFragments());
    EXPECT_EQ(moved.GetLabelImage(), copy.GetLabelImage());
    EXPECT_EQ(moved.GetInnerContour(), copy.GetInnerContour());
    EXPECT_EQ(moved.GetOuterContour(), copy.GetOuterContour());
    EXPECT_EQ(moved.GetGlowPixelCount(), copy.GetGlowPixelCount());
    EXPECT_EQ(moved.GetAttributes().ToString(false), copy.GetAttributes().ToString(false));
    EXPECT_EQ(moved.GetBits(), copy.GetBits());
    // The two never share a glow image, which each one's analysis writes.
    EXPECT_TRUE(image.GetGlowImage().IsEmpty());

    moved.SetNoiseFilter(fixedNoiseFilter(artNoiseLevel, 10));
    EXPECT_EQ(moved.GetGlowImage().GetGreyValue(0, 0), static_cast<int>(artNoiseLevel));
    EXPECT_EQ(copy.GetGlowImage().GetGreyValue(0, 0), brightPixel);
}

TEST(QZRImageTest, ANewNoiseFilterKeepsOnlyACentreByHand)
{
    // Each round puts the centre at (0, 0), which is not where the analysis would put it, so the
    // result shows whether it was kept (by hand) or found again at (1, 1).
    for (const std::int32_t byHand : {0, 1}) {
        zvkQZRImage image;
        analyseArt(image, {"##", "##"}, 1);
        image.SetCenter(0, 0, byHand);
        image.SetNoiseFilter(fixedNoiseFilter(50, 2));
        // Found anew: the glow's centre of gravity (0.5, 0.5) rounds up.
        EXPECT_EQ(image.GetAttributes().GetCentre(), byHand ? zvkPoint(0, 0) : zvkPoint(1, 1));
        EXPECT_EQ(image.GetAttributes().IsCentreByHand(), byHand);
        EXPECT_EQ(image.GetNoiseLevel(), 50u);
        EXPECT_EQ(image.GetAttributes().GetNoiseFilter().minimalFragmentArea, 2u);
    }
}

TEST(QZRImageTest, UnsettingTheCentreClearsTheSpline)
{
    zvkQZRImage image;
    analyseArt(image, {"##", "##"}, 1);
    SPLINE_DATA spline;
    spline.AddPoint(1.0, 1.0, true, 0);
    // The spline goes straight into the attributes, past the image's own setters, so that the
    // calls to SetCenter are the only thing that can clear it.
    image.GetAttributes().SetSpline(spline);

    // Moving the centre to another point keeps the spline; only the unset value (-1, -1) below
    // clears it.
    ASSERT_TRUE(image.SetCenter(1, 0, 1));
    EXPECT_TRUE(image.GetAttributes().GetSpline().ContainsPoints());
    EXPECT_TRUE(image.SetCenter(-1, -1, 0));
    // Chosen anew by the centering method.
    EXPECT_EQ(image.GetAttributes().GetCentre(), zvkPoint(1, 1));
    EXPECT_EQ(image.GetAttributes().IsCentreByHand(), 0);
    EXPECT_FALSE(image.GetAttributes().GetSpline().ContainsPoints());
}

TEST(QZRImageTest, InSplineModeACentreOnTheSplineIsRefused)
{
    zvkQZRImage image;
    analyseArt(image, {"###", "###", "###"}, 1);
    SPLINE_DATA spline;
    spline.AddPoint(1.0, 1.0, true, 0);
    image.GetAttributes().SetSpline(spline);
    // The mode is shared by the whole class, so it has to be switched off again before the test
    // ends, or it would carry over into later tests in the same process.
    zvkQZRImage::SetSplineMode(true);
    // Read before the refused call, since a refusal must leave the centre where it was.
    const zvkPoint found = image.GetAttributes().GetCentre();
    EXPECT_FALSE(image.SetCenter(2, 1, 1));
    EXPECT_EQ(image.GetAttributes().GetCentre(), found);
    EXPECT_TRUE(image.SetCenter(2, 2, 1));
    EXPECT_EQ(image.GetCenterX(), 2);
    zvkQZRImage::SetSplineMode(false);
    EXPECT_TRUE(image.SetCenter(1, 1, 1));
}

TEST(QZRImageTest, GeometryIsSetAndReset)
{
    zvkQZRImage image;
    analyseArt(image, {"##", "##"}, 1);
    // Angles are brought into one positive turn: minus a quarter turn is stored as three quarters.
    image.SetOrientation(-zvkTwoPi / 4);
    EXPECT_DOUBLE_EQ(image.GetAttributes().GetOrientation(), 3 * zvkTwoPi / 4);
    // This centre is also the one the analysis finds for the picture, so after the reset it is the
    // by-hand flags that tell the two apart.
    image.SetCenter(1, 1, 1);
    image.SetEllipseSemiaxes(1, 1, 1);

    image.GetAttributes().SetInitialOrientation(0.5);
    image.ResetGeometry();
    EXPECT_EQ(image.GetAttributes().GetOrientation(), 0.5);
    // Centre and ellipse found anew.
    EXPECT_EQ(image.GetAttributes().GetCentre(), zvkPoint(1, 1));
    EXPECT_EQ(image.GetAttributes().IsCentreByHand(), 0);
    EXPECT_EQ(image.GetAttributes().IsEllipseByHand(), 0);
}

TEST(QZRImageTest, ReleaseKeepsTheSettingsAndOtherFileAttributes)
{
    zvkQZRImage image;
    // The calibration carries a noise level of 60, yet the image goes on reporting artNoiseLevel
    // from its fixed filter, before and after the release.
    image.SetCalibration(calibrationWithNoiseLevel(60));
    analyseArt(image, {"##", "##"}, 1);
    image.SetCenter(1, 1, 1);
    image.SetOrientation(1.0);
    // A copy of the histogram, taken before the release, so that there is something to compare the
    // kept one with.
    const zvkQZRImageHistogram glow = image.GetGlowHistogram();

    image.Release();
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_TRUE(image.GetGlowImage().IsEmpty());
    EXPECT_TRUE(image.GetKeptFragments().empty());
    EXPECT_TRUE(image.GetLabelImage().empty());
    // Even a centre set by hand goes with the picture, while the orientation set beside it stays.
    EXPECT_EQ(image.GetCenterX(), -1);
    EXPECT_TRUE(image.GetAttributes().GetCaptureTime().is_not_a_date_time());
    EXPECT_EQ(image.GetNoiseLevel(), artNoiseLevel);
    EXPECT_TRUE(image.GetAttributes().HasCalibration());
    EXPECT_EQ(image.GetAttributes().GetOrientation(), 1.0);
    EXPECT_EQ(image.GetGlowHistogram().GetCount(brightPixel), glow.GetCount(brightPixel));
}

TEST(QZRImageTest, TheProcessingPassFillsTheHistograms)
{
    zvkQZRImage image;
    analyseArt(image, {"##...", "##..#", "....."}, 2);

    // Without one, the pass gives the image the time it ran at.
    const ptime time = image.GetAttributes().GetCaptureTime();
    // The checks below do arithmetic on the time, which means nothing unless it is a real one.
    ASSERT_TRUE(zvkIsValidDateTime(time));
    EXPECT_EQ(time.time_of_day().fractional_seconds(), 0);
    // Only the upper bound is tested: a time rounded up to the next second can lie slightly ahead
    // of the clock, which gives a difference of zero or below.
    EXPECT_LE((zvkNow() - time).total_seconds(), 60);

    // The picture has 15 pixels, five of them bright. The block of four reaches the minimal area
    // of 2 and is glow; the single pixel does not and counts as noise with the ten dark ones, so 4
    // + 11 makes up the 15.
    EXPECT_EQ(image.GetCorrectedHistogram().GetCount(brightPixel), 5u);
    EXPECT_EQ(image.GetGlowHistogram().GetCount(brightPixel), 4u);
    EXPECT_EQ(image.GetGlowHistogram().GetMaximumLevel(), brightPixel);
    EXPECT_EQ(image.GetNoiseHistogram().GetCount(brightPixel), 1u);
    EXPECT_EQ(image.GetNoiseHistogram().GetCount(0), 10u);
    EXPECT_EQ(image.GetNoiseHistogram().GetMinimumLevel(), 0);
}

TEST(QZRImageTest, WholeAttributesAndCalibrationRedoTheCorrection)
{
    zvkQZRImage image;
    analyseArt(image, {"##", ".."}, 1);
    EXPECT_EQ(image.GetBrightnessOffset(), 0);

    // Changes to this copy reach the image only through SetAttributes, which then has to redo the
    // correction with all of them at once.
    zvkQZRAttributes attributes = image.GetAttributes();
    zvkQZRNoiseFilterParameters filter = attributes.GetNoiseFilter();
    filter.makeIntensityCorrection = true;
    attributes.SetNoiseFilter(filter);
    attributes.SetCalibration(calibrationWithNoiseLevel(60));
    SPLINE_DATA spline;
    spline.AddPoint(1.0, 1.0, true, 0);
    attributes.SetSpline(spline);
    image.SetAttributes(attributes);
    // The offset is the calibration's noise level less the picture's own. That level is read once
    // and serves both calibrations, so going from 60 to 70 must raise the offset by exactly 10.
    const int pictureNoiseLevel = image.GetSourceHistogram().GetNoiseLevel();
    EXPECT_EQ(image.GetBrightnessOffset(), 60 - pictureNoiseLevel);
    EXPECT_FALSE(image.GetAttributes().GetSpline().ContainsPoints());

    image.SetCalibration(calibrationWithNoiseLevel(70));
    EXPECT_EQ(image.GetBrightnessOffset(), 70 - pictureNoiseLevel);
    // An empty calibration gives nothing to correct towards, so the offset returns to 0 although
    // the correction is still switched on.
    image.SetCalibration(zvkQZRCalibration());
    EXPECT_EQ(image.GetBrightnessOffset(), 0);
}

TEST(QZRImageTest, TinyPicturesAreAnalysedCleanly)
{
    for (int width = 1; width <= 3; ++width) {
        for (int height = 1; height <= 3; ++height) {
            for (const char c : {'.', '#'}) {
                SCOPED_TRACE(testing::Message() << width << " x " << height << " of " << c);
                zvkQZRImage image;
                analyseArt(image, std::vector<std::string>(static_cast<std::size_t>(height), std::string(width, c)), 1);
                ASSERT_FALSE(image.IsEmpty());
                EXPECT_EQ(image.GetKeptFragments().size(), c == '#' ? 1u : 0u);
                const zvkQZRBox& box = image.GetMinRectangle();
                // The right and bottom edges are inclusive, hence the strict comparison. The box
                // must lie within the picture even when there is no glow at all.
                EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right < width && box.bottom < height);
                // The first pixel beyond the right edge, in the last row.
                EXPECT_EQ(image.GetIntensity(width, height - 1, false), 0);
                image.Rotate180();
                image.SetCenter(width - 1, height - 1, 1);
                // Neither the half turn nor the new centre may lose or add glow: a bright 3 by 3
                // picture still counts 9 pixels.
                EXPECT_EQ(image.GetGlowPixelCount(), c == '#' ? static_cast<std::uint32_t>(width * height) : 0u);
            }
        }
    }
}

TEST(QZRImageTest, DistanceIsEuclidean)
{
    // The differences are 3 and 4, and the root of 25 is exact, so the result can be compared
    // without a tolerance.
    EXPECT_EQ(zvkDistance(1.0, 2.0, 4.0, 6.0), 5.0);
}

} // namespace

// Where the pass puts the centre under each centering method, the centres
// from contours and the ellipse, the brightness correction and pictures too
// small to have a middle.
#include "imaging/qzr_image.h"

#include "foundation/date_time.h"
#include "imaging/qzr_parameter_options.h"
#include "tests/imaging/qzr_analysis_pictures.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

void fill(GreyRows& rows, int left, int top, int right, int bottom, std::uint8_t value = 200)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = value;
}

TEST(QZRCentre, CentresOfTheMethods)
{
    GreyRows twoPixels = blankRows(20, 20);
    twoPixels[10][1] = twoPixels[10][2] = 200;
    // Two drops as far from the middle (9, 9): the lower label wins, that
    // is the larger, or of two the same size the one whose top row is lower.
    GreyRows equalDrops = blankRows(20, 20);
    fill(equalDrops, 8, 3, 10, 5);
    fill(equalDrops, 13, 8, 15, 10);
    GreyRows largerAbove = equalDrops;
    fill(largerAbove, 7, 3, 11, 5);
    GreyRows ring = blankRows(320, 240);
    drawRing(ring, 100, 80, 20, 30, 200);

    const struct {
        const char* name;
        const GreyRows& rows;
        Analysis analysis;
        zvkPoint centre;
    } cases[] = {
        {"a centre by hand stays (image middle)", ring, {.centeringMethod = 1, .handCentre = zvkPoint(3, 4)}, {3, 4}},
        {"a centre by hand stays (inner contour)", ring, {.centeringMethod = 2, .handCentre = zvkPoint(3, 4)}, {3, 4}},
        {"image middle", ring, {.centeringMethod = 1}, {159, 119}},
        {"specified point, clamped to the picture",
         ring,
         {.centeringMethod = 4, .specifiedPoint = zvkPoint(-5, 500)},
         {159, 239}},
        {"centre of gravity of two pixels: 1.5 rounds up", twoPixels, {.centeringMethod = 0}, {2, 10}},
        {"drop glow, equal drops", equalDrops, {.centeringMethod = 5}, {14, 9}},
        {"drop glow, the larger drop", largerAbove, {.centeringMethod = 5}, {9, 4}},
        {"drop glow without glow: the middle", blankRows(20, 20), {.centeringMethod = 5}, {9, 9}},
        {"centre of gravity without glow: the middle", blankRows(20, 20), {.centeringMethod = 0}, {9, 9}},
    };
    for (const auto& c : cases) {
        zvkQZRImage image;
        analyseRows(image, c.rows, c.analysis);
        EXPECT_EQ(image.GetAttributes().GetCentre(), c.centre) << c.name;
        EXPECT_EQ(image.GetAttributes().IsCentreByHand(), c.analysis.handCentre ? 1 : 0) << c.name;
        // Whatever the method, the pass stamps a missing capture time.
        const boost::posix_time::ptime time = image.GetCaptureTime();
        EXPECT_TRUE(zvkIsValidDateTime(time)) << c.name;
        EXPECT_EQ(time.time_of_day().fractional_seconds(), 0) << c.name;
    }
}

TEST(QZRCentre, GeneratedRingsAreCentred)
{
    StillDescription description = StandardStill(320, 240);
    description.streamerCount = 0;
    description.gaps.clear();
    description.centreOffsetX = 23;
    description.centreOffsetY = -14;
    const StillPicture still = GenerateStill(description);
    const std::vector<std::uint8_t> dib = PackedDib(still);
    for (const int method : {0, 2, 3, 5}) {
        zvkQZRImage image;
        image.SetCenteringMethod({method, 0, 0});
        image.FromPackedDIB(dib.data(), dib.size(), false);
        const zvkPoint& centre = image.GetAttributes().GetCentre();
        EXPECT_LE(std::abs(centre.x - still.truth.centre.x), 1) << method;
        EXPECT_LE(std::abs(centre.y - still.truth.centre.y), 1) << method;
        EXPECT_EQ(image.GetInnerContour().size(), 360u) << method;
        EXPECT_EQ(image.GetOuterContour().size(), 360u) << method;
    }
}

TEST(QZRCentre, ContourMethodsCentreOnTheContourAboutTheCentreOfGravity)
{
    // A lopsided ring: the contours about its centre of gravity are not
    // centred on it.
    GreyRows rows = blankRows(320, 240);
    drawRing(rows, 150, 110, 30, 50, 200);
    for (int y = 60; y < 160; ++y)
        for (int x = 205; x < 235; ++x)
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 200;
    zvkQZRImage byGravity;
    analyseRows(byGravity, rows, {.centeringMethod = zvkQZRCenteringMethodCenterOfGravity});
    double sumX = 0;
    double sumY = 0;
    for (const zvkPoint& point : byGravity.GetOuterContour()) {
        sumX += point.x;
        sumY += point.y;
    }
    const zvkPoint outerMean(static_cast<int>(std::lround(sumX / 360)), static_cast<int>(std::lround(sumY / 360)));
    const zvkPoint gravity = byGravity.GetAttributes().GetCentre();
    ASSERT_NE(outerMean, gravity);

    zvkQZRImage byOuter;
    analyseRows(byOuter, rows, {.centeringMethod = zvkQZRCenteringMethodByOuterContour});
    EXPECT_EQ(byOuter.GetAttributes().GetCentre(), outerMean);

    byGravity.SetCenteringMethod({zvkQZRCenteringMethodByInnerContour, 0, 0});
    ASSERT_TRUE(byGravity.SetCenterFromContour(byGravity.GetInnerContour()));
    ASSERT_NE(byGravity.GetAttributes().GetCentre(), gravity);
    zvkQZRImage byInner;
    analyseRows(byInner, rows, {.centeringMethod = zvkQZRCenteringMethodByInnerContour});
    EXPECT_EQ(byInner.GetAttributes().GetCentre(), byGravity.GetAttributes().GetCentre());
    // A last cycle ran about the contour's centre: its isolines and
    // contours belong to it.
    zvkQZRImage again = byInner;
    again.ComputeIsolines(nullptr, zvkQZRParameterOptions(), zvkQZRSectorSet());
    EXPECT_EQ(again.GetMeanIsoline().GetInnerPoints(), byInner.GetMeanIsoline().GetInnerPoints());
    std::vector<zvkPoint> rebuilt;
    again.BuildContour(rebuilt, again.GetMeanIsoline(), &zvkQZRIsoline::GetInnerPoint);
    EXPECT_EQ(rebuilt, byInner.GetInnerContour());
}

TEST(QZRCentre, AnEmptyInnerContourKeepsTheProvisionalCentre)
{
    // The work circle about the ring's dark middle holds no glow, so the
    // full cycles find none and the contours stay empty.
    GreyRows rows = blankRows(60, 60);
    drawRing(rows, 30, 30, 10, 14, 200);
    zvkQZRNoiseFilterParameters filter = fixedNoiseFilter(artNoiseLevel, 1);
    filter.workRadius = 3;
    zvkQZRImage image;
    image.SetCenteringMethod({zvkQZRCenteringMethodByInnerContour, 0, 0});
    image.SetNoiseFilter(filter);
    convertDib(image, greyDib(rows));
    EXPECT_EQ(image.GetAttributes().GetCentre(), zvkPoint(30, 30));
    EXPECT_TRUE(image.GetInnerContour().empty());
    EXPECT_EQ(image.GetGlowPixelCount(), 0u);
}

TEST(QZRCentre, CentresOfContours)
{
    zvkQZRImage image;
    GreyRows rows = blankRows(100, 100);
    drawRing(rows, 50, 50, 20, 24, 200);
    analyseRows(image, rows, {.handCentre = zvkPoint(50, 50)});
    EXPECT_FALSE(image.SetCenterFromContour({}));
    EXPECT_EQ(image.GetAttributes().GetCentre(), zvkPoint(50, 50));

    // The outer contour's method takes the rounded mean of the points.
    image.SetCenteringMethod({zvkQZRCenteringMethodByOuterContour, 0, 0});
    EXPECT_TRUE(image.SetCenterFromContour({{10, 10}, {11, 10}, {11, 13}, {11, 12}}));
    EXPECT_EQ(image.GetAttributes().GetCentre(), zvkPoint(11, 11));
    EXPECT_EQ(image.GetAttributes().IsCentreByHand(), 0);

    // The inner contour's method takes the middle of the points' box when
    // the inner contour lies more evenly about it than about their mean.
    image.SetCenteringMethod({zvkQZRCenteringMethodByInnerContour, 0, 0});
    std::vector<zvkPoint> lopsided(image.GetInnerContour());
    lopsided.insert(lopsided.end(), 300, zvkPoint(50, 30));
    double sumY = 0;
    for (const zvkPoint& point : lopsided)
        sumY += point.y;
    const int meanY = static_cast<int>(std::lround(sumY / static_cast<double>(lopsided.size())));
    ASSERT_LT(meanY, 45);
    double meanAsymmetry = 0;
    double boxAsymmetry = 0;
    image.MeasureContourAxes(50, meanY, nullptr, nullptr, &meanAsymmetry);
    image.MeasureContourAxes(50, 50, nullptr, nullptr, &boxAsymmetry);
    ASSERT_LT(boxAsymmetry, meanAsymmetry);
    EXPECT_TRUE(image.SetCenterFromContour(lopsided));
    EXPECT_EQ(image.GetAttributes().GetCentre(), zvkPoint(50, 50));
}

TEST(QZRCentre, TheEllipseFollowsTheOrientation)
{
    GreyRows rows = blankRows(120, 100);
    // An elliptic band: 30 pixels across, 20 up and down.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 120; ++x) {
            const double r = std::hypot((x - 60) / 30.0, (y - 50) / 20.0);
            if (r >= 1 && r <= 1.3)
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 200;
        }
    }
    for (const double orientation : {0.0, std::numbers::pi / 2}) {
        zvkQZRImage image;
        image.GetAttributes().SetOrientation(orientation);
        analyseRows(image, rows, {.handCentre = zvkPoint(60, 50)});
        const zvkQZREllipseSemiaxes& axes = image.GetAttributes().GetEllipseSemiaxes();
        const int horizontal = orientation == 0 ? axes.a : axes.b;
        const int vertical = orientation == 0 ? axes.b : axes.a;
        EXPECT_NEAR(horizontal, 30, 1) << orientation;
        EXPECT_NEAR(vertical, 20, 1) << orientation;
        EXPECT_EQ(image.GetAttributes().IsEllipseByHand(), 0);

        // An ellipse by hand is neither measured nor changed.
        image.SetEllipseSemiaxes(5, 6, 1);
        int across = -1;
        image.MeasureContourAxes(60, 50, &across, nullptr, nullptr);
        EXPECT_EQ(across, -1);
        image.SetCenter(61, 50, 1);
        EXPECT_EQ(image.GetAttributes().GetEllipseSemiaxes(), (zvkQZREllipseSemiaxes{5, 6}));
    }
}

TEST(QZRCentre, BrightnessIsCorrectedByTheCalibration)
{
    // A picture all at 24 has the noise level 25; the calibration's is 40.
    for (const bool correct : {true, false}) {
        zvkQZRImage image;
        zvkQZRNoiseFilterParameters filter = fixedNoiseFilter(artNoiseLevel, 1);
        filter.makeIntensityCorrection = correct;
        image.SetNoiseFilter(filter);
        image.SetCalibration(calibrationWithNoiseLevel(40));
        convertDib(image, greyDib(blankRows(10, 10, 24)));
        EXPECT_EQ(image.GetSourceHistogram().GetNoiseLevel(), 25);
        EXPECT_EQ(image.GetBrightnessOffset(), correct ? 15 : 0);
        EXPECT_EQ(image.GetCorrectedHistogram().GetCount(correct ? 39 : 24), 100u);
        // The glow image holds the corrected values.
        EXPECT_EQ(image.GetIntensity(3, 3, false), correct ? 39 : 24);
    }
}

TEST(QZRCentre, TinyPicturesEndTheirPass)
{
    for (int width = 1; width <= 3; ++width) {
        for (int height = 1; height <= 3; ++height) {
            for (const std::uint8_t value : {0, 200}) {
                for (int method = 0; method < zvkQZRImage::GetCenteringMethodsCount(); ++method) {
                    SCOPED_TRACE(testing::Message()
                                 << width << " x " << height << " of " << int(value) << ", method " << method);
                    zvkQZRImage image;
                    analyseRows(image, blankRows(width, height, value), {.centeringMethod = method});
                    const zvkPoint& centre = image.GetAttributes().GetCentre();
                    // One pixel without glow has no middle but the unset
                    // centre; with glow its pixel is the centre.
                    if (width == 1 && height == 1 && method != 4)
                        EXPECT_EQ(centre, value ? zvkPoint(0, 0) : zvkPoint(-1, -1));
                    else
                        EXPECT_NE(centre, zvkPoint(-1, -1));
                    image.SetCenter(-1, -1, 0);
                    image.Rotate180();
                }
            }
        }
    }
}

} // namespace

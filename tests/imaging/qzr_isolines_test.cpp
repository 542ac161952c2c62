// The isoline walk: checked against the walk done pixel by pixel as plainly
// as it can be written, on generated stills and drawn pictures, and on the
// cases that pin its geometry down.
#include "imaging/qzr_image.h"

#include "foundation/rounding.h"
#include "imaging/numeric_geometry.h"
#include "imaging/qzr_parameter_options.h"
#include "tests/imaging/qzr_analysis_pictures.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const zvkQZRParameterOptions defaultOptions;

// One record as the plain walk fills it.
struct PlainIsoline {
    std::vector<int> inner;
    std::vector<int> outer;
    std::vector<zvkPoint> innerPoints;
    std::vector<zvkPoint> outerPoints;
};

// Every ray walked from its far end to the centre, each pixel offered to the
// record covering rays first..end - 1 (wrapping), only rays of the sector
// when one is given.
PlainIsoline plainWalk(const zvkQZRImage& image, int level, int first, int end, const zvkQZRSectorSet* scheme = nullptr,
                       int sector = -1)
{
    const int n = 4 * image.GetWidth();
    const int entries = first < end ? end - first : first > end ? n - (first - end) : n;
    const zvkPoint centre = image.GetAttributes().GetCentre();
    PlainIsoline record{std::vector<int>(static_cast<std::size_t>(entries), -1),
                        std::vector<int>(static_cast<std::size_t>(entries), -1),
                        std::vector<zvkPoint>(static_cast<std::size_t>(entries), centre),
                        std::vector<zvkPoint>(static_cast<std::size_t>(entries), centre)};
    const double length = std::sqrt(static_cast<double>(image.GetWidth() * image.GetWidth() +
                                                        image.GetHeight() * image.GetHeight())) +
        10;
    const zvkQZRBox& box = image.GetMinRectangle();
    for (int k = 0; k < n; ++k) {
        const double angle = 2 * std::numbers::pi * k / n;
        if (scheme && scheme->FindSector(angle) != sector)
            continue;
        int entry = -1;
        if (first <= end && first <= k && k < end)
            entry = k - first;
        else if (first > end && k >= first)
            entry = k - first;
        else if (first > end && k < end)
            entry = n - first + k;
        if (entry < 0)
            continue;
        const int farX = centre.x + static_cast<int>(zvkRound64(length * std::sin(angle)));
        const int farY = centre.y - static_cast<int>(zvkRound64(length * std::cos(angle)));
        int x = 0, y = 0, toX = 0, toY = 0;
        if (!zvkClipLine(centre.x, centre.y, farX, farY, box.left, box.top, box.right, box.bottom, &toX, &toY, &x, &y))
            continue;
        const int stepX = toX >= x ? 1 : -1;
        const int stepY = toY >= y ? 1 : -1;
        const int spanX = std::abs(toX - x);
        const int spanY = std::abs(toY - y);
        const bool alongX = spanX >= spanY;
        const int major = alongX ? spanX : spanY;
        const int minor = alongX ? spanY : spanX;
        int decision = 2 * minor - major;
        for (int step = 0;; ++step) {
            const int value = image.GetIntensity(x, y, false);
            const int distance = static_cast<int>(
                std::sqrt(static_cast<double>((x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y))));
            const auto e = static_cast<std::size_t>(entry);
            if (value > level) {
                if (record.inner[e] == -1 || distance < record.inner[e]) {
                    record.inner[e] = distance;
                    record.innerPoints[e] = {x, y};
                }
                if (record.outer[e] == -1 || distance > record.outer[e]) {
                    record.outer[e] = distance;
                    record.outerPoints[e] = {x, y};
                }
            }
            if (step == major)
                break;
            const bool minorStep = decision >= 0;
            decision += minorStep ? 2 * minor - 2 * major : 2 * minor;
            if (alongX) {
                x += stepX;
                y += minorStep ? stepY : 0;
            } else {
                y += stepY;
                x += minorStep ? stepX : 0;
            }
        }
    }
    return record;
}

void expectSame(const zvkQZRIsoline& isoline, const PlainIsoline& plain)
{
    ASSERT_EQ(isoline.GetEntryCount(), plain.inner.size());
    for (std::size_t i = 0; i < plain.inner.size(); ++i) {
        ASSERT_EQ(isoline.GetInnerDistances()[i], plain.inner[i]) << "entry " << i;
        ASSERT_EQ(isoline.GetOuterDistances()[i], plain.outer[i]) << "entry " << i;
        ASSERT_EQ(isoline.GetInnerPoints()[i], plain.innerPoints[i]) << "entry " << i;
        ASSERT_EQ(isoline.GetOuterPoints()[i], plain.outerPoints[i]) << "entry " << i;
    }
}

void expectWholeFanAsPlain(const zvkQZRImage& image)
{
    const int n = 4 * image.GetWidth();
    SCOPED_TRACE(testing::Message() << "centre " << image.GetCenterX() << ", " << image.GetCenterY());
    expectSame(image.GetNoiseIsoline(), plainWalk(image, static_cast<int>(image.GetNoiseLevel()), 0, n));
    expectSame(image.GetMeanIsoline(), plainWalk(image, image.GetMeanIsoline().GetLevel(), 0, n));
}

zvkQZRImage loadedStill(const StillDescription& description)
{
    const StillPicture still = GenerateStill(description);
    const std::vector<std::uint8_t> dib = PackedDib(still);
    zvkQZRImage image;
    image.FromPackedDIB(dib.data(), dib.size(), false);
    return image;
}

TEST(QZRIsolines, TheWalkCountsWhatAPlainWalkCounts)
{
    zvkQZRImage image = loadedStill(StandardStill(320, 240));
    expectWholeFanAsPlain(image);
    // Inside the glow, on the picture's edge, and outside the picture, where
    // rays meet the glow's rectangle from afar or not at all.
    for (const zvkPoint centre : {zvkPoint(140, 100), zvkPoint(0, 239), zvkPoint(-30, 50), zvkPoint(400, 300),
                                  zvkPoint(319, 0), zvkPoint(600, 120)}) {
        image.SetCenter(centre.x, centre.y, 1);
        expectWholeFanAsPlain(image);
    }
}

TEST(QZRIsolines, TheDarkMiddleIsPassedOverAsAPlainWalkCountsIt)
{
    // A ring with specks in its dark middle at several distances from the
    // centres tried: the walk may leave out only pixels nearer than the
    // nearest glow.
    GreyRows rows = blankRows(160, 120);
    drawRing(rows, 80, 60, 30, 45, 200);
    for (const zvkPoint speck : {zvkPoint(80, 40), zvkPoint(95, 71), zvkPoint(63, 58)})
        rows[static_cast<std::size_t>(speck.y)][static_cast<std::size_t>(speck.x)] = 150;
    zvkQZRImage image;
    analyseRows(image, rows, {.handCentre = zvkPoint(80, 60)});
    for (const zvkPoint centre :
         {zvkPoint(80, 60), zvkPoint(81, 41), zvkPoint(64, 58), zvkPoint(90, 90), zvkPoint(40, 60), zvkPoint(79, 16)}) {
        image.SetCenter(centre.x, centre.y, 1);
        expectWholeFanAsPlain(image);
    }
}

TEST(QZRIsolines, SectorsCountTheirOwnRays)
{
    zvkQZRImage image = loadedStill(StandardStill(320, 240));
    zvkQZRSectorSet scheme;
    // Off the ray grid, on it (ray 320 of 1280 is π/2), wrapping through 0,
    // and of no width.
    scheme.Append(zvkQZRSector(0.3, std::numbers::pi / 2, ""));
    scheme.Append(zvkQZRSector(std::numbers::pi / 2, 4.0, ""));
    scheme.Append(zvkQZRSector(5.5, 0.3, ""));
    scheme.Append(zvkQZRSector(4.5, 4.5, ""));
    std::vector<zvkQZRSectorResult>& results = image.GetSectorResults();
    results.resize(scheme.GetCount());
    for (std::uint32_t i = 0; i < scheme.GetCount(); ++i) {
        results[i].startAngle = scheme.GetSector(i).start;
        results[i].endAngle = scheme.GetSector(i).end;
    }
    image.ComputeIsolines(nullptr, defaultOptions, scheme);

    const int level = image.GetMeanIsoline().GetLevel();
    const struct {
        int first, end, entries;
    } rays[] = {{61, 320, 259}, {320, 814, 494}, {1120, 61, 221}, {916, 916, 1280}};
    for (std::uint32_t i = 0; i < scheme.GetCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "sector " << i);
        const zvkQZRIsoline& isoline = results[i].isoline;
        EXPECT_EQ(isoline.GetFirstRay(), rays[i].first);
        EXPECT_EQ(isoline.GetEndRay(), rays[i].end);
        EXPECT_EQ(isoline.GetEntryCount(), static_cast<std::uint32_t>(rays[i].entries));
        EXPECT_EQ(isoline.GetLevel(), level);
        expectSame(isoline, plainWalk(image, level, rays[i].first, rays[i].end, &scheme, static_cast<int>(i)));
    }
    // Ray 61 lies just before 0.3, so the sector lookup gives it to the
    // sector ending there, whose range ends before it: counted nowhere.
    EXPECT_EQ(results[0].isoline.GetInnerRadius(0, false), -1);
    EXPECT_GT(results[0].isoline.GetInnerRadius(1, false), 0);
    EXPECT_GT(results[2].isoline.GetInnerRadius(220, false), 0);
    // On the grid the first ray is the sector's own.
    EXPECT_GT(results[1].isoline.GetInnerRadius(0, false), 0);
    for (std::uint32_t i = 0; i < 1280; ++i)
        ASSERT_EQ(results[3].isoline.GetInnerRadius(static_cast<int>(i), false), -1);
}

TEST(QZRIsolines, ARingIsFoundWhereTheStillHasIt)
{
    StillDescription plain = StandardStill(320, 240);
    plain.streamerCount = 0;
    plain.gaps.clear();
    plain.glowGrain = 0;
    plain.centreOffsetX = 17;
    plain.centreOffsetY = -9;
    const StillPicture still = GenerateStill(plain);
    zvkQZRImage image = loadedStill(plain);
    image.SetCenter(still.truth.centre.x, still.truth.centre.y, 1);
    for (const zvkQZRIsoline* isoline : {&image.GetNoiseIsoline(), &image.GetMeanIsoline()}) {
        const std::optional<StillBand> band = still.truth.RingBandAbove(isoline->GetLevel());
        ASSERT_TRUE(band);
        // Whole distances of the band's ends, give or take the √2 between
        // the pixels of a ray.
        for (std::uint32_t i = 0; i < isoline->GetEntryCount(); ++i) {
            ASSERT_GE(isoline->GetInnerRadius(static_cast<int>(i), false), std::floor(band->inner)) << i;
            ASSERT_LE(isoline->GetInnerRadius(static_cast<int>(i), false), band->inner + std::sqrt(2.0)) << i;
            ASSERT_GE(isoline->GetOuterRadius(static_cast<int>(i)), std::floor(band->outer - std::sqrt(2.0))) << i;
            ASSERT_LE(isoline->GetOuterRadius(static_cast<int>(i)), band->outer) << i;
        }
        EXPECT_EQ(isoline->GetMaximalDistance(),
                  *std::max_element(isoline->GetOuterDistances().begin(), isoline->GetOuterDistances().end()));
    }
}

TEST(QZRIsolines, WithoutGlowNothingIsCounted)
{
    zvkQZRImage image;
    analyseRows(image, blankRows(20, 10, 50), {.handCentre = zvkPoint(10, 5)});
    // Mean 0 and no spread: the level drops from 0 to 255.
    EXPECT_EQ(image.GetMeanIsoline().GetLevel(), 255);
    for (const zvkQZRIsoline* isoline : {&image.GetNoiseIsoline(), &image.GetMeanIsoline()}) {
        ASSERT_EQ(isoline->GetEntryCount(), 80u);
        for (std::uint32_t i = 0; i < 80; ++i) {
            ASSERT_EQ(isoline->GetInnerRadius(static_cast<int>(i), false), -1);
            ASSERT_EQ(isoline->GetOuterRadius(static_cast<int>(i)), -1);
            ASSERT_EQ(isoline->GetInnerPoints()[i], zvkPoint(10, 5));
        }
        EXPECT_EQ(isoline->GetMaximalDistance(), 0);
    }
}

TEST(QZRIsolines, RayZeroPointsUpAndAQuarterRight)
{
    // One intensity: the mean level is one below it and all glow counts.
    GreyRows rows = blankRows(40, 40);
    for (int y = 5; y <= 7; ++y)
        for (int x = 19; x <= 21; ++x)
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 180;
    for (int y = 19; y <= 21; ++y)
        for (int x = 33; x <= 35; ++x)
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 180;
    zvkQZRImage image;
    analyseRows(image, rows, {.handCentre = zvkPoint(20, 20)});
    const zvkQZRIsoline& mean = image.GetMeanIsoline();
    EXPECT_EQ(mean.GetLevel(), 179);
    const struct {
        int ray;
        zvkPoint inner, outer;
    } cases[] = {{0, {20, 7}, {20, 5}}, {40, {33, 20}, {35, 20}}};
    for (const auto& c : cases) {
        int x = 0, y = 0;
        mean.GetInnerPoint(c.ray, &x, &y);
        EXPECT_EQ(zvkPoint(x, y), c.inner) << c.ray;
        mean.GetOuterPoint(c.ray, &x, &y);
        EXPECT_EQ(zvkPoint(x, y), c.outer) << c.ray;
        EXPECT_EQ(mean.GetInnerRadius(c.ray, false), 13);
        EXPECT_EQ(mean.GetOuterRadius(c.ray), 15);
    }
    expectWholeFanAsPlain(image);
}

TEST(QZRIsolines, ASegmentOfOnePixelVisitsThatPixel)
{
    // The glow's rectangle is its one pixel; from the corner the rays at
    // 3π/4 and the next one (by the integer clipping) meet it.
    GreyRows rows = blankRows(16, 16);
    rows[5][5] = 200;
    zvkQZRImage image;
    analyseRows(image, rows, {.handCentre = zvkPoint(0, 0)});
    const zvkQZRIsoline& noise = image.GetNoiseIsoline();
    for (std::uint32_t i = 0; i < noise.GetEntryCount(); ++i) {
        const bool met = i == 24 || i == 25;
        EXPECT_EQ(noise.GetInnerRadius(static_cast<int>(i), false), met ? 7 : -1) << i;
        EXPECT_EQ(noise.GetOuterPoints()[i], met ? zvkPoint(5, 5) : zvkPoint(0, 0)) << i;
    }
    expectWholeFanAsPlain(image);
}

TEST(QZRIsolines, OfEqualDistancesTheFirstVisitedStays)
{
    // Ray 22 from (1, 1) passes (14, 10) and then (13, 10), both 15 whole
    // pixels away; the corners widen the glow's rectangle to the picture.
    GreyRows rows = blankRows(16, 16);
    for (const zvkPoint p : {zvkPoint(14, 10), zvkPoint(13, 10), zvkPoint(0, 15), zvkPoint(15, 0)})
        rows[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = 200;
    zvkQZRImage image;
    analyseRows(image, rows, {.handCentre = zvkPoint(1, 1)});
    for (const zvkQZRIsoline* isoline : {&image.GetNoiseIsoline(), &image.GetMeanIsoline()}) {
        EXPECT_EQ(isoline->GetInnerRadius(22, false), 15);
        EXPECT_EQ(isoline->GetOuterRadius(22), 15);
        EXPECT_EQ(isoline->GetInnerPoints()[22], zvkPoint(14, 10));
        EXPECT_EQ(isoline->GetOuterPoints()[22], zvkPoint(14, 10));
    }
    expectWholeFanAsPlain(image);
}

} // namespace

/*
 * Checks that generated stills are repeatable and that the truth stored with a picture agrees with
 * its pixels. Many tests draw either plainRing, which is symmetric and easy to predict, or
 * StandardStill, which has streamers and a gap, and then measure the result with helpers such as
 * countAbove and pixelToward. The truth's noiseCeiling ties them together: pixels above it are
 * glow, and those at or below it may be noise. Angles are in radians, and y grows downwards.
 */
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double pi = std::numbers::pi;

// 64-bit FNV-1a: a fixed number for fixed bytes on every machine.
std::uint64_t fnv1a64(const std::vector<std::uint8_t>& bytes)
{
    // Empty input returns this start value; the unsigned product wraps at 64 bits, as the hash
    // requires.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

// A bare ring: no streamers, gaps or grain, so that it is symmetric about
// its centre.
StillDescription plainRing()
{
    StillDescription still;
    still.seed = 5;
    return still;
}

std::uint32_t countAbove(const StillPicture& picture, int level)
{
    std::uint32_t count = 0;
    // Strictly above: a pixel equal to the level is not counted, which matches GlowPixelsAbove.
    for (std::uint8_t value : picture.pixels)
        count += value > level ? 1 : 0;
    return count;
}

// The pixel at a distance from the centre in a direction clockwise from up.
std::uint8_t pixelToward(const StillPicture& picture, double angle, double distance)
{
    const StillPoint& c = picture.truth.centre;
    // Sine goes to x and minus cosine to y, so from a centre of 159, 119 the angle pi / 2 at
    // distance 10 gives 169, 119. The distance has to be small enough to stay inside the picture.
    const int x = c.x + static_cast<int>(std::lround(distance * std::sin(angle)));
    const int y = c.y - static_cast<int>(std::lround(distance * std::cos(angle)));
    return picture.At(x, y);
}

} // namespace

TEST(StillGenerator, SameDescriptionGivesSameBytes)
{
    for (const StillDescription& description : {StandardStill(320, 240), StandardStill(640, 480)}) {
        const StillPicture first = GenerateStill(description);
        const StillPicture second = GenerateStill(description);
        EXPECT_EQ(first.pixels, second.pixels);
        EXPECT_EQ(StillFileBytes(first, StandardAttributes()), StillFileBytes(second, StandardAttributes()));

        StillDescription reseeded = description;
        ++reseeded.seed;
        EXPECT_NE(GenerateStill(reseeded).pixels, first.pixels);
    }
}

// Fixed numbers: a change means the stills differ between machines or
// libraries (or the generator was changed on purpose).
TEST(StillGenerator, SmallStillHasFixedChecksum)
{
    const StillPicture picture = GenerateStill(StandardStill(64, 48));
    EXPECT_EQ(fnv1a64(picture.pixels), 13757321711596246446ull);
    // If only this number changes, the picture is the same and the file layout or the attributes
    // differ.
    EXPECT_EQ(fnv1a64(StillFileBytes(picture, StandardAttributes())), 13846294271030559901ull);
}

TEST(StillGenerator, GlowCountsEqualDirectCountFromNoiseCeilingUp)
{
    StillDescription tiny = StandardStill(1, 1);
    for (const StillDescription& description :
         {StandardStill(320, 240), StandardStill(640, 480), StandardStill(64, 48), tiny}) {
        SCOPED_TRACE(description.width);
        const StillPicture picture = GenerateStill(description);
        const StillTruth& truth = picture.truth;
        // Below the ceiling, noise pixels would enter the direct count but not the glow count. At
        // 255 both are zero.
        for (int level = truth.noiseCeiling; level < 256; ++level)
            ASSERT_EQ(truth.GlowPixelsAbove(level), countAbove(picture, level)) << "level " << level;
    }
    // A realistic still has plenty of glow well above its noise.
    const StillPicture standard = GenerateStill(StandardStill(320, 240));
    EXPECT_LT(standard.truth.noiseCeiling, 30);
    EXPECT_GT(standard.truth.GlowPixelsAbove(standard.truth.noiseCeiling), 8000u);
    EXPECT_GT(standard.truth.GlowPixelsAbove(200), 0u);
}

TEST(StillGenerator, NoisyPixelsStayWithinTheirSpread)
{
    StillDescription description = plainRing();
    // Without ring light, a pixel is the disc or background level plus noise.
    description.ringPeakLevel = 0;
    description.discLevel = 40;
    const StillPicture picture = GenerateStill(description);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const double distance = std::hypot(x - picture.truth.centre.x, y - picture.truth.centre.y);
            const int level = distance < description.discRadius ? description.discLevel : description.noiseLevel;
            ASSERT_LE(std::abs(picture.At(x, y) - level), description.noiseSpread) << x << ", " << y;
        }
    EXPECT_EQ(picture.truth.noiseCeiling, 47);
    // Every pixel is above -1, so a count of zero shows that noise is left out of the glow.
    EXPECT_EQ(picture.truth.GlowPixelsAbove(-1), 0u);
}

TEST(StillGenerator, SymmetricRingIsCentredOnItsTruth)
{
    // The offsets add to the middle 159, 119, with positive y downwards: 13, -7 gives 172, 112.
    const struct {
        int dx, dy;
        StillPoint centre;
    } cases[] = {
        {0, 0, {159, 119}},
        {13, -7, {172, 112}},
        {-20, 9, {139, 128}},
    };
    for (const auto& c : cases) {
        StillDescription description = plainRing();
        description.centreOffsetX = c.dx;
        description.centreOffsetY = c.dy;
        const StillPicture picture = GenerateStill(description);
        EXPECT_EQ(picture.truth.centre, c.centre);
        std::int64_t sumX = 0, sumY = 0, count = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.At(x, y) > picture.truth.noiseCeiling) {
                    sumX += x;
                    sumY += y;
                    ++count;
                }
        // Without glow the two checks below would compare zero with zero.
        ASSERT_GT(count, 0);
        // Comparing sums avoids a division, so the mean must be the centre exactly, without
        // rounding.
        EXPECT_EQ(sumX, c.centre.x * count);
        EXPECT_EQ(sumY, c.centre.y * count);
    }
}

// Along the four axes the distance of a pixel is exact, so the band says
// which pixels are brighter than a level.
TEST(StillGenerator, RingBandMatchesPixelsAlongTheAxes)
{
    const StillPicture picture = GenerateStill(plainRing());
    const StillTruth& truth = picture.truth;
    for (int level : {static_cast<int>(truth.noiseCeiling), 100, 214}) {
        SCOPED_TRACE(level);
        const auto band = truth.RingBandAbove(level);
        ASSERT_TRUE(band);
        EXPECT_GT(band->inner, truth.ring.innerRadius);
        EXPECT_LT(band->outer, truth.RingOuterRadius());
        for (int d = 0; d < 110; ++d) {
            const bool inBand = band->inner <= d && d <= band->outer;
            // Rounding in pixelToward removes the tiny error of sin(pi), so each sample sits
            // exactly d pixels from the centre.
            for (double angle : {0.0, pi / 2, pi, 3 * pi / 2})
                if ((pixelToward(picture, angle, d) > level) != inBand)
                    ADD_FAILURE() << "distance " << d << ", angle " << angle;
        }
    }
    // A band exists only for levels below the ring's peak: 214 still has one, 215 has none.
    EXPECT_FALSE(truth.RingBandAbove(215));
}

// A gap around one direction leaves no glow there and keeps the opposite
// side lit: angles run clockwise from straight up.
TEST(StillGenerator, GapsRunClockwiseFromUp)
{
    // Each gap is a quarter turn around its direction. The one for up starts at 7 pi / 4 and ends
    // at pi / 4, so it runs through zero.
    const struct {
        const char* name;
        StillGap gap;
        double direction;
    } cases[] = {
        {"up", {7 * pi / 4, pi / 4}, 0.0},
        {"right", {pi / 4, 3 * pi / 4}, pi / 2},
        {"down", {3 * pi / 4, 5 * pi / 4}, pi},
        {"left", {5 * pi / 4, 7 * pi / 4}, 3 * pi / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StillDescription description = plainRing();
        description.gaps = {c.gap};
        const StillPicture picture = GenerateStill(description);
        const double peak = picture.truth.RingPeakRadius();
        EXPECT_LE(pixelToward(picture, c.direction, peak), picture.truth.noiseCeiling);
        EXPECT_GT(pixelToward(picture, c.direction + pi, peak), 200);
        // A quarter turn away lies beyond the gap, which ends pi / 4 from its middle.
        EXPECT_GT(pixelToward(picture, c.direction + pi / 2, peak), 200);
    }
}

TEST(StillGenerator, StandardStillHasStreamersAndAnEmptyGap)
{
    for (const auto& [width, height] : {std::pair{320, 240}, std::pair{640, 480}}) {
        SCOPED_TRACE(width);
        const StillDescription description = StandardStill(width, height);
        const StillPicture picture = GenerateStill(description);
        const StillTruth& truth = picture.truth;
        ASSERT_EQ(truth.streamers.size(), 14u);
        ASSERT_EQ(truth.gaps.size(), 1u);

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // This holds for the whole picture, so the gap cuts streamers too, not just the
                // ring.
                if (InGaps(truth.gaps, AngleFromUp(x - truth.centre.x, y - truth.centre.y))) {
                    ASSERT_LE(picture.At(x, y), truth.noiseCeiling) << x << ", " << y;
                }
            }

        for (const StillStreamer& streamer : truth.streamers) {
            // A streamer whose axis lies in the gap has no light to measure.
            if (InGaps(truth.gaps, streamer.angle))
                continue;
            // Takes a point 30 percent of the way from the ring's edge to the tip, so that the
            // light found there is the streamer's: with an edge of 100 and a tip of 150 that is
            // 115.
            const double beyondRing = truth.RingOuterRadius() + 0.3 * (streamer.tipRadius - truth.RingOuterRadius());
            EXPECT_GT(pixelToward(picture, streamer.angle, beyondRing), truth.noiseCeiling) << streamer.angle;
            // Rounding moves each coordinate by at most half a pixel, so a sample 2 pixels past
            // the tip stays past it.
            EXPECT_LE(pixelToward(picture, streamer.angle, streamer.tipRadius + 2), truth.noiseCeiling)
                << streamer.angle;
        }
    }
}

TEST(StillGenerator, AnySizeDownToOnePixel)
{
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{1, 5}, std::pair{7, 1}}) {
        const StillPicture picture = GenerateStill(StandardStill(width, height));
        EXPECT_EQ(picture.width, width);
        EXPECT_EQ(picture.height, height);
        // One byte per pixel without row padding, unlike the file: 3 by 2 gives 6.
        EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(width * height));
    }
}

TEST(StillGenerator, RejectsDescriptionsItCannotDraw)
{
    // The peak position must lie strictly between 0 and 1; both ends are refused.
    const struct {
        const char* name;
        void (*spoil)(StillDescription&);
    } cases[] = {
        {"zero width", [](StillDescription& d) { d.width = 0; }},
        {"height too large", [](StillDescription& d) { d.height = 16384; }},
        {"negative disc", [](StillDescription& d) { d.discRadius = -1.0; }},
        {"peak at the inner edge", [](StillDescription& d) { d.ringPeakPosition = 0.0; }},
        {"peak at the outer edge", [](StillDescription& d) { d.ringPeakPosition = 1.0; }},
        {"negative streamer count", [](StillDescription& d) { d.streamerCount = -1; }},
    };
    for (const auto& c : cases) {
        // A fresh description for each case leaves a single bad field, so the exception can only
        // come from that one.
        StillDescription description;
        c.spoil(description);
        EXPECT_THROW(GenerateStill(description), std::invalid_argument) << c.name;
    }
}

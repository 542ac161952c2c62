/*
 * Renders a description into grey pixels and records beside them what was drawn. GenerateStill
 * validates, places the streamers, then goes through the pixels row by row and keeps glow only
 * where it outshines the background. One generator, seeded from the description, serves all steps
 * in turn. The order and number of draws are therefore part of the result: one draw more or less
 * shifts the noise of everything after it.
 */
#include "tools/synthetic_stills/still_generator.h"

#include "tools/synthetic_stills/still_random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

void check(bool condition, const char* what)
{
    if (!condition)
        throw std::invalid_argument(what);
}

// The tests state what must hold, so a NaN radius fails them as well. The peak must lie strictly
// inside the ring to leave room for both the rise and the fall.
void validate(const StillDescription& d)
{
    check(d.width >= 1 && d.width <= 16383 && d.height >= 1 && d.height <= 16383, "still size out of range");
    check(d.discRadius >= 0.0 && d.ringInnerRadius >= 0.0 && d.ringThickness >= 0.0, "negative radius");
    check(d.ringPeakPosition > 0.0 && d.ringPeakPosition < 1.0, "ring peak position outside (0, 1)");
    check(d.streamerCount >= 0 && d.streamerLength >= 0.0 && d.streamerWidth >= 0.0, "negative streamer size");
}

// Evenly spread, each turned and lengthened a little at random, a little
// dimmer than the ring; drawn before any pixel so that the pixels' numbers
// follow in a fixed order.
std::vector<StillStreamer> placeStreamers(const StillDescription& d, const StillTruth& truth, StillRandom& random)
{
    std::vector<StillStreamer> streamers;
    // Leaves before the division by the count and before any draw.
    if (d.streamerCount == 0)
        return streamers;
    const double turn = 2.0 * std::numbers::pi;
    const double spacing = turn / d.streamerCount;
    const double phase = random.Unit() * turn;
    for (int k = 0; k < d.streamerCount; ++k) {
        // The shift is at most an eighth of the spacing either way, so neighbours keep their
        // order. With 14 streamers that is about 3.2 of 25.7 degrees.
        double angle = phase + k * spacing + (random.Unit() - 0.5) * spacing * 0.25;
        // The jitter can push an angle just below zero, and fmod keeps the sign, hence the added
        // turn.
        angle = std::fmod(angle + turn, turn);
        // A length of 22 varies between 15.4 and 28.6.
        const double length = d.streamerLength * (0.7 + 0.6 * random.Unit());
        streamers.push_back({angle, truth.RingPeakRadius(), truth.RingOuterRadius() + length, d.streamerWidth / 2.0,
                             d.ringPeakLevel * 0.85});
    }
    return streamers;
}

// Width and brightness fall linearly from base to tip; across, a smooth
// fall to the edge.
double streamerGlow(const StillStreamer& s, double sine, double cosine, int dx, int dy)
{
    // Projects the pixel on the streamer's direction. The cosine is subtracted because y grows
    // downwards while angle 0 points up.
    const double along = dx * sine - dy * cosine - s.baseRadius;
    const double span = s.tipRadius - s.baseRadius;
    // Passing this test implies a span above zero, so the division below cannot be by zero; the
    // test on the half width does the same for its own.
    if (along < 0.0 || along >= span)
        return 0.0;
    const double fraction = along / span;
    const double halfWidth = s.halfWidth * (1.0 - fraction);
    const double across = std::abs(dx * cosine + dy * sine);
    if (across >= halfWidth)
        return 0.0;
    const double x = 1.0 - across / halfWidth;
    // The last factor is 1 on the axis, 0.5 halfway and 0 at the edge. The middle one dims the
    // streamer towards half its peak at the tip.
    return s.peakLevel * (1.0 - 0.5 * fraction) * (x * x * (3.0 - 2.0 * x));
}

int clampByte(int value)
{
    return std::clamp(value, 0, 255);
}

// A triangular spread: the sum of two uniform draws.
int spread(StillRandom& random, int amount)
{
    // An amount of 7 adds two draws from 0 to 7 and subtracts 7, giving -7 to 7 with 0 the most
    // frequent. An amount of 0 still takes both draws.
    const auto count = static_cast<std::uint32_t>(amount + 1);
    return static_cast<int>(random.Below(count) + random.Below(count)) - amount;
}

} // namespace

StillPicture GenerateStill(const StillDescription& d)
{
    validate(d);
    StillRandom random(d.seed);

    StillPicture picture;
    picture.width = d.width;
    picture.height = d.height;
    picture.pixels.resize(static_cast<std::size_t>(d.width) * d.height);

    StillTruth& truth = picture.truth;
    // Whole-number division rounds an even size down: 320 × 240 has its centre at (159, 119).
    truth.centre = {(d.width - 1) / 2 + d.centreOffsetX, (d.height - 1) / 2 + d.centreOffsetY};
    truth.discRadius = d.discRadius;
    truth.ring = {d.ringInnerRadius, d.ringThickness, d.ringPeakPosition, static_cast<double>(d.ringPeakLevel)};
    truth.gaps = d.gaps;
    // The brightest a background or disc pixel can get: 18 + 7 = 25 with the defaults.
    truth.noiseCeiling = static_cast<std::uint8_t>(clampByte(std::max(d.noiseLevel, d.discLevel) + d.noiseSpread));
    // The ring must already be in the truth, since the streamers take their start and reach from
    // its radii.
    truth.streamers = placeStreamers(d, truth, random);

    // Only pixels within this range of distances can meet a streamer.
    const double streamerFrom = truth.RingPeakRadius();
    // Stays 0 without streamers, which leaves the range empty and skips the inner loop.
    double streamerTo = 0.0;
    std::vector<double> sines, cosines;
    for (const StillStreamer& s : truth.streamers) {
        sines.push_back(std::sin(s.angle));
        cosines.push_back(std::cos(s.angle));
        streamerTo = std::max(streamerTo, s.tipRadius + s.halfWidth);
    }

    std::uint8_t* pixel = picture.pixels.data();
    for (int y = 0; y < d.height; ++y) {
        const int dy = y - truth.centre.y;
        for (int x = 0; x < d.width; ++x, ++pixel) {
            const int dx = x - truth.centre.x;
            const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
            const int level = distance < d.discRadius ? d.discLevel : d.noiseLevel;
            // Drawn for every pixel, even one the glow will cover, so the glow's shape does not
            // alter this draw count.
            const int background = clampByte(level + spread(random, d.noiseSpread));

            double glow = RingGlow(truth.ring, distance);
            if (distance >= streamerFrom && distance < streamerTo)
                for (std::size_t k = 0; k < truth.streamers.size(); ++k)
                    glow = std::max(glow, streamerGlow(truth.streamers[k], sines[k], cosines[k], dx, dy));
            int glowByte = GlowByte(glow);
            if (glowByte > 0 && InGaps(d.gaps, AngleFromUp(dx, dy)))
                glowByte = 0;
            // Grain is drawn only where glow is left after the gaps, so moving a gap also changes
            // the noise of later pixels.
            if (glowByte > 0 && d.glowGrain > 0)
                glowByte = clampByte(glowByte + spread(random, d.glowGrain));

            // A tie counts as background, so glowCounts holds just the pixels where glow shows, by
            // their final level with grain.
            if (glowByte > background) {
                *pixel = static_cast<std::uint8_t>(glowByte);
                ++truth.glowCounts[glowByte];
            } else {
                *pixel = static_cast<std::uint8_t>(background);
            }
        }
    }
    return picture;
}

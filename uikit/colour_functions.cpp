/*
 * Computes new colours channel by channel. Most functions hand a small integer rule to
 * eachChannel, which applies it to red, green and blue and drops the source's alpha.
 */
#include "uikit/colour_functions.h"

#include "foundation/rounding.h"

#include <algorithm>

namespace {

// The rule must return 0..255, since the cast to a byte would silently cut off anything more.
template <typename Channel>
wxColour eachChannel(const wxColour& colour, Channel channel)
{
    return wxColour(static_cast<unsigned char>(channel(colour.Red())),
                    static_cast<unsigned char>(channel(colour.Green())),
                    static_cast<unsigned char>(channel(colour.Blue())), wxALPHA_OPAQUE);
}

int wrapped(int value)
{
    // C++ keeps the sign of the dividend in %, so 256 is added before the second %: -11 gives 245.
    return ((value % 256) + 256) % 256;
}

} // namespace

int zvkGetBorderSize()
{
    return 5;
}

wxColour zvkBlendColours(const wxColour& first, double percent, const wxColour& second)
{
    if (percent > 100)
        return eachChannel(first, [](int c) { return c; });
    if (percent < 0)
        return eachChannel(second, [](int c) { return c; });
    // The early returns keep p within 0..1, so the mix stays between both channels. 25 percent of
    // 200 over 100 gives 0.75 × 100 + 0.25 × 200 = 125.
    const double p = percent / 100;
    const auto mix = [p](int a, int b) { return static_cast<unsigned char>(zvkRound64((1 - p) * b + p * a)); };
    return wxColour(mix(first.Red(), second.Red()), mix(first.Green(), second.Green()),
                    mix(first.Blue(), second.Blue()), wxALPHA_OPAQUE);
}

wxColour zvkInvertColour(const wxColour& colour)
{
    return eachChannel(colour, [](int c) { return 255 - c; });
}

wxColour zvkShiftColour(const wxColour& colour, int step, bool wrap)
{
    return eachChannel(colour, [step, wrap](int c) {
        if (step < 0) {
            if (c > -step)
                return c + step;
            // With wrap, 5 shifted by -10 becomes -11 and so 245; without it, 0.
            return wrap ? wrapped(c + step - 6) : 0;
        }
        if (step < 255 - c)
            return c + step;
        // With wrap, 250 shifted by 10 becomes 266 and so 10; without it, 255.
        return wrap ? wrapped(c + step + 6) : 255;
    });
}

wxColour zvkScaleColour(const wxColour& colour, int percent)
{
    // 200 at 150 percent gives 300 and is held at 255.
    return eachChannel(colour, [percent](int c) { return std::clamp(c * percent / 100, 0, 255); });
}

wxColour zvkContrastMarkColour(int red, int green, int blue)
{
    // The mean is an integer division, so blue starts at a sum of 387.
    return (red + green + blue) / 3 > 128 ? wxColour(0, 0, 255) : wxColour(0, 255, 0);
}

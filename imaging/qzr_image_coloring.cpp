// The colourings of the glow image: only its colour table is rewritten, by
// the level's place against the noise level L of the picture and the noise
// level H of the corrected histogram.
#include "imaging/qzr_image.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Turns a view scheme into the 256 entries of a colour table. SetViewScheme stores the scheme and
// calls recolour, which hands the table to ApplyColoring; that reads the scheme back from
// m_attributes, so storing has to come first. A level falls into one of three zones: noise up to
// L, a yellow zone up to H that two of the palettes use, and glow above. Only the energy palette
// depends on pixel counts, so its colour limits move with the picture.
struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Picked by level for the intensive palette and by band for the energy palette; both run from weak
// glow at the front to strong glow at the end.
constexpr std::array<Colour, 10> tenColours = {{{249, 209, 88},
                                                {246, 178, 108},
                                                {243, 145, 129},
                                                {250, 88, 144},
                                                {189, 88, 208},
                                                {135, 0, 213},
                                                {6, 11, 255},
                                                {34, 132, 255},
                                                {62, 198, 255},
                                                {62, 241, 255}}};

constexpr std::array<Colour, 11> elevenColours = {{{0, 0, 255},
                                                   {6, 11, 255},
                                                   {3, 133, 255},
                                                   {77, 174, 255},
                                                   {62, 198, 255},
                                                   {113, 198, 255},
                                                   {174, 198, 255},
                                                   {62, 241, 255},
                                                   {117, 224, 255},
                                                   {180, 255, 255},
                                                   {240, 255, 255}}};

constexpr Colour yellow = {249, 249, 88};
constexpr Colour solid = {62, 241, 255};

// Callers pass 0 to 255; the cast would wrap anything else, so 256 would come out black.
Colour grey(int level)
{
    const auto value = static_cast<std::uint8_t>(level);
    return {value, value, value};
}

// Entries are stored blue, green, red, 0.
void store(std::uint8_t* table, int level, const Colour& colour)
{
    // Level 200 starts at byte 800, so the caller's table must hold 1024 bytes.
    std::uint8_t* entry = table + 4 * level;
    entry[0] = colour.blue;
    entry[1] = colour.green;
    entry[2] = colour.red;
    entry[3] = 0;
}

} // namespace

void zvkQZRImage::ApplyColoring(std::uint8_t* colorTable, int coloringType) const
{
    if (!colorTable || IsEmpty())
        return;
    const int noise = static_cast<int>(GetNoiseLevel());
    const int histogramNoise = m_correctedHistogram.GetNoiseLevel();
    const bool showNoise = m_attributes.GetViewScheme().showNoise;
    if (coloringType < zvkQZRColoringTypeInvertedImage || coloringType > zvkQZRColoringTypeEnergyPalette)
        coloringType = zvkQZRColoringTypeOriginalImage;

    // Energy palette: ten bands of about equal pixel counts above H.
    const std::uint32_t total = m_correctedHistogram.SumRange(static_cast<std::uint8_t>(histogramNoise + 1), 255);
    // Never 0, because smaller totals are lifted to 10 first. With 1005 pixels above H a band is
    // 100 pixels.
    const std::uint32_t bandSize = std::max<std::uint32_t>(total, 10) / 10;
    std::uint32_t accumulated = 0;
    std::size_t band = 0;

    for (int i = 0; i < 256; ++i) {
        Colour colour{};
        if (i <= noise) {
            // With the noise hidden, the levels up to L share one background: black for the first
            // three types, white for the rest.
            switch (coloringType) {
            case zvkQZRColoringTypeOriginalImage:
                colour = showNoise ? grey(i) : grey(0);
                break;
            case zvkQZRColoringTypeSolidPalette:
            case zvkQZRColoringTypeBluePalette:
                // A dark ramp that stays below 130 whatever L is: with L = 50, level 25 gives 3250
                // / 51 = 63 and level 50 gives 127.
                colour = showNoise ? grey(130 * i / (noise + 1)) : grey(0);
                break;
            default:
                colour = showNoise ? grey(255 - i) : grey(255);
                break;
            }
        } else if (i <= histogramNoise &&
                   (coloringType == zvkQZRColoringTypeIntensivePalette ||
                    coloringType == zvkQZRColoringTypeEnergyPalette)) {
            // With L = 40 and H = 60 these are levels 41 to 60; there are none when H is not above
            // L.
            colour = yellow;
        } else {
            switch (coloringType) {
            case zvkQZRColoringTypeOriginalImage:
                colour = grey(i);
                break;
            case zvkQZRColoringTypeInvertedImage:
                colour = grey(255 - i);
                break;
            case zvkQZRColoringTypeIntensivePalette:
                // The slices divide the full range, not the part above the noise: with H = 60 the
                // first glow level, 61, already takes entry 2, and 255 takes entry 9.
                colour = tenColours[static_cast<std::size_t>(10 * i / 256)];
                break;
            case zvkQZRColoringTypeSolidPalette:
                colour = solid;
                break;
            case zvkQZRColoringTypeBluePalette:
                colour = elevenColours[static_cast<std::size_t>(11 * i / 256)];
                break;
            default:
                accumulated += m_correctedHistogram.GetCount(static_cast<std::uint8_t>(i));
                // The level that fills a band already takes the next colour, and its surplus is
                // dropped. With bands of 100 and counts of 60, 50 and 30, the second level reaches
                // 110 and moves on, and the third counts from 30.
                if (accumulated >= bandSize) {
                    accumulated = 0;
                    ++band;
                }
                // Closely filled bands can count past the last colour.
                colour = tenColours[std::min(band, tenColours.size() - 1)];
                break;
            }
        }
        store(colorTable, i, colour);
    }
}

void zvkQZRImage::recolour()
{
    if (m_glowImage.MakeWritable())
        ApplyColoring(m_glowImage.GetColorTable(), m_attributes.GetViewScheme().coloringType);
}

void zvkQZRImage::SetViewScheme(const zvkQZRViewSchemeParameters& viewScheme)
{
    m_attributes.SetViewScheme(viewScheme);
    recolour();
}

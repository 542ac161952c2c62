/*
 * Turns the pixels of a DIB into one grey byte each and counts grey levels. The conversion first
 * settles what holds for the whole picture (index table, channel masks, row order), then walks the
 * rows from the bottom line up and picks a converter by bit count. It relies on the sizes in the
 * source description and checks no bounds on the bytes itself, so header and pixels must both lie
 * within them.
 */
#include "imaging/grey_conversion.h"

#include "imaging/dib_bytes.h"
#include "imaging/dib_channel_mask.h"
#include "imaging/dib_layout.h"
#include "imaging/qzr_image_histogram.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using GreyTable = std::array<std::uint8_t, 256>;

// The source's rows by their place in a bottom-up DIB (0 = the bottom line),
// whatever order they are stored in.
class SourceRows {
public:
    // Keeps a pointer into the DIB's bytes, which must outlive this object.
    SourceRows(const zvkDibSource& source, std::span<const std::uint8_t> dib)
        : m_pixels(dib.data() + source.headerLength), m_height(source.height)
    {
        if (source.planar) {
            // The luminance plane starts with the top line; its lines are
            // width bytes, each starting at a multiple of four.
            m_step = (static_cast<std::ptrdiff_t>(source.header.width) + 3) / 4 * 4;
            m_topLineFirst = true;
            return;
        }
        zvkDibLayout layout;
        // The result is not tested: for a source that zvkReadDibSource accepted, the same values
        // have already passed this computation.
        zvkComputeDibLayout(source.header.width, source.height, source.header.bitCount, source.bitFields, layout);
        m_step = layout.stride;
        m_topLineFirst = source.topDown;
    }

    const std::uint8_t* Row(int bottomUpRow) const
    {
        const int stored = m_topLineFirst ? m_height - 1 - bottomUpRow : bottomUpRow;
        return m_pixels + stored * m_step;
    }

private:
    const std::uint8_t* m_pixels;
    int m_height;
    std::ptrdiff_t m_step = 0;
    bool m_topLineFirst = false;
};

int meanOfThree(int a, int b, int c)
{
    return (a + b + c) / 3;
}

// Grey of each index: the mean of its table entry (blue, green, red, 0);
// indexes beyond the table's entries read 0.
GreyTable greyOfIndexes(const zvkDibSource& source, std::span<const std::uint8_t> dib)
{
    GreyTable grey{};
    // Called for 8 bits per pixel or fewer, where bit fields are not accepted, so what follows the
    // info header is table alone.
    const std::size_t entries = (source.headerLength - zvkBitmapInfoHeader::byteSize) / 4;
    const std::uint8_t* table = dib.data() + zvkBitmapInfoHeader::byteSize;
    for (std::size_t i = 0; i < entries && i < grey.size(); ++i)
        grey[i] = static_cast<std::uint8_t>(meanOfThree(table[4 * i], table[4 * i + 1], table[4 * i + 2]));
    return grey;
}

bool isIdentity(const GreyTable& grey)
{
    for (std::size_t i = 0; i < grey.size(); ++i) {
        if (grey[i] != i)
            return false;
    }
    return true;
}

// The leftmost pixel lies in the highest bits of its byte.
void convertPackedIndexes(const std::uint8_t* row, int width, int bitCount, const GreyTable& grey, std::uint8_t* out)
{
    const int perByte = 8 / bitCount;
    const unsigned valueMask = (1u << bitCount) - 1;
    for (int x = 0; x < width; ++x) {
        // At 4 bits, pixel 0 is shifted by 4 and pixel 1 by 0; at 1 bit, pixel 0 is shifted by 7.
        const int shift = (perByte - x % perByte - 1) * bitCount;
        out[x] = grey[(row[x / perByte] >> shift) & valueMask];
    }
}

void convertIndexes(const std::uint8_t* row, int width, const GreyTable& grey, std::uint8_t* out)
{
    for (int x = 0; x < width; ++x)
        out[x] = grey[row[x]];
}

struct ChannelMasks {
    zvkChannelMask red;
    zvkChannelMask green;
    zvkChannelMask blue;

    std::uint8_t Grey(std::uint32_t pixel) const
    {
        // White in a plain 16-bit picture, 0x7FFF, scales to 248 in each channel, so its grey is
        // 248 and not 255.
        return static_cast<std::uint8_t>(meanOfThree(red.Scale(pixel), green.Scale(pixel), blue.Scale(pixel)));
    }
};

ChannelMasks channelMasks(const zvkDibSource& source)
{
    if (source.bitFields)
        return {zvkChannelMask(source.masks[0]), zvkChannelMask(source.masks[1]), zvkChannelMask(source.masks[2])};
    if (source.header.bitCount == 16)
        return {zvkChannelMask(0x7C00), zvkChannelMask(0x03E0), zvkChannelMask(0x001F)};
    // Leaves the top byte of a plain 32-bit pixel out of the grey. Bit counts other than 16 and 32
    // get these masks too but do not use them.
    return {zvkChannelMask(0xFF0000), zvkChannelMask(0xFF00), zvkChannelMask(0xFF)};
}

void convert16(const std::uint8_t* row, int width, const ChannelMasks& masks, std::uint8_t* out)
{
    for (int x = 0; x < width; ++x)
        out[x] = masks.Grey(zvkLoadU16(row + 2 * x));
}

void convert24(const std::uint8_t* row, int width, std::uint8_t* out)
{
    for (int x = 0; x < width; ++x)
        out[x] = static_cast<std::uint8_t>(meanOfThree(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
}

void convert32(const std::uint8_t* row, int width, const ChannelMasks& masks, std::uint8_t* out)
{
    for (int x = 0; x < width; ++x)
        out[x] = masks.Grey(zvkLoadU32(row + 4 * x));
}

} // namespace

// Needed besides the header check, which lets through bit counts such as 5 that no converter
// handles.
bool zvkHasGreyForm(const zvkDibSource& source)
{
    if (source.planar)
        return true;
    switch (source.header.bitCount) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

void zvkConvertToGrey(const zvkDibSource& source, std::span<const std::uint8_t> dib, bool rotate,
                      const zvkGreyRows& target)
{
    // The target's bytes stay untouched in this case.
    if (!zvkHasGreyForm(source))
        return;
    const int width = source.header.width;
    const int height = source.height;
    const int bitCount = source.planar ? 8 : source.header.bitCount;
    // A plane of luminance bytes is its own grey.
    GreyTable grey{};
    for (std::size_t i = 0; i < grey.size(); ++i)
        grey[i] = static_cast<std::uint8_t>(i);
    if (!source.planar && bitCount <= 8)
        grey = greyOfIndexes(source, dib);
    // An 8-bit picture whose table is the plain grey ramp also takes this path, as looking up its
    // indexes would change nothing.
    const bool copyBytes = bitCount == 8 && isIdentity(grey);
    const ChannelMasks masks = channelMasks(source);
    const SourceRows rows(source, dib);

    for (int row = 0; row < height; ++row) {
        const std::uint8_t* in = rows.Row(row);
        // Rotation is a half turn: the rows change places here and the pixels within each row are
        // reversed below. With 3 rows, row 0 goes to target row 2.
        std::uint8_t* out = target.bits + (rotate ? height - 1 - row : row) * target.stride;
        if (copyBytes)
            std::memcpy(out, in, static_cast<std::size_t>(width));
        else if (bitCount < 8)
            convertPackedIndexes(in, width, bitCount, grey, out);
        else if (bitCount == 8)
            convertIndexes(in, width, grey, out);
        else if (bitCount == 16)
            convert16(in, width, masks, out);
        else if (bitCount == 24)
            convert24(in, width, out);
        else
            convert32(in, width, masks, out);
        // Reverses just the pixels; any bytes from width up to the stride stay where they are.
        if (rotate)
            std::reverse(out, out + width);
    }
}

// Adds to the counts already in the histogram, so a caller wanting one picture's counts must start
// with an empty one. Bytes beyond width in a row are not counted.
void zvkCountGreyLevels(const std::uint8_t* bits, std::ptrdiff_t stride, int width, int height,
                        zvkQZRImageHistogram& histogram)
{
    // Four tables in turn, so that runs of equal values do not wait on one
    // counter.
    std::array<std::array<std::uint32_t, 256>, 4> counts{};
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* in = bits + row * stride;
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            ++counts[0][in[x]];
            ++counts[1][in[x + 1]];
            ++counts[2][in[x + 2]];
            ++counts[3][in[x + 3]];
        }
        // The last one to three pixels of a row whose width is no multiple of four; which table
        // takes them is irrelevant, as the four are summed.
        for (; x < width; ++x)
            ++counts[0][in[x]];
    }
    for (int level = 0; level < 256; ++level) {
        const auto value = static_cast<std::uint8_t>(level);
        histogram.SetCount(value,
                           histogram.GetCount(value) + counts[0][level] + counts[1][level] + counts[2][level] +
                               counts[3][level]);
    }
}

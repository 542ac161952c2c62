// Any DIB becomes the image's 8-bit grey pixels with their histogram, and is
// analysed at once.
#include "imaging/qzr_image.h"

#include "imaging/dib_bytes.h"
#include "imaging/dib_palette.h"
#include "imaging/dib_source.h"
#include "imaging/grey_conversion.h"

namespace {

void setGreyRamp(std::uint8_t* table)
{
    for (int i = 0; i < 256; ++i) {
        const auto grey = static_cast<std::uint8_t>(i);
        std::uint8_t* entry = table + 4 * i;
        entry[0] = grey;
        entry[1] = grey;
        entry[2] = grey;
        entry[3] = 0;
    }
}

// A black 8-bit record with the grey ramp; null when it cannot be had.
zvkImageData* newGreyRecord(int width, int height, std::int32_t xPixelsPerMeter, std::int32_t yPixelsPerMeter)
{
    zvkImageData* record = zvkImageData::New();
    if (!record)
        return nullptr;
    record->width = width;
    record->height = height;
    record->bitCount = 8;
    if (!record->Allocate()) {
        zvkImageData::Free(record);
        return nullptr;
    }
    std::uint8_t* dib = record->GetDIB();
    zvkStoreU32(dib + 24, static_cast<std::uint32_t>(xPixelsPerMeter));
    zvkStoreU32(dib + 28, static_cast<std::uint32_t>(yPixelsPerMeter));
    setGreyRamp(record->GetColorTable());
    return record;
}

} // namespace

void zvkQZRImage::FromPackedDIB(const void* dib, std::size_t length, bool rotate)
{
    zvkDibSource source;
    const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(dib), dib ? length : 0);
    if (!dib || !zvkReadDibSource(bytes, source) || bytes.size() - source.headerLength < source.pixelBytes ||
        source.header.width > MaximumWidth) {
        Release();
        return;
    }
    const int width = source.header.width;
    const int height = source.height;
    zvkImageData* record = newGreyRecord(width, height, source.header.xPixelsPerMeter, source.header.yPixelsPerMeter);
    m_glowImage.Create(width, height, 8);
    m_raysWalkedFrom.reset();
    if (!record || m_glowImage.IsEmpty()) {
        zvkImageData::Free(record);
        Release();
        return;
    }
    setGreyRamp(m_glowImage.GetColorTable());
    // Converted before the record is taken: the source may be this image's
    // own old pixels.
    const zvkGreyRows rows{record->GetBits(), record->stride};
    zvkConvertToGrey(source, bytes, rotate, rows);
    attach(record);
    // They described the old picture.
    m_keptFragments.clear();
    m_labelImage.clear();

    m_correctedHistogram.Clear();
    if (!zvkHasGreyForm(source))
        return;
    zvkCountGreyLevels(rows.bits, rows.stride, width, height, m_correctedHistogram);
    m_correctedHistogram.ComputeStatistics();
    m_sourceHistogram = m_correctedHistogram;
    correctAndProcess();
}

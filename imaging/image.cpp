/*
 * Manages shared ownership of a picture record, builds records from DIB data and gives access to
 * their bytes. A new record is filled in, allocated and only then handed to attach, which counts
 * the reference; one that fails before that is freed directly. The building methods empty the
 * image first, so a failure leaves it empty. Methods that write pixels get a private copy before
 * they touch a byte.
 */
#include "imaging/image.h"

#include "imaging/dib_bytes.h"
#include "imaging/dib_source.h"

#include <cstring>
#include <utility>

// AcquireData has already counted the new reference, so attach is not used here; it would count it
// twice.
zvkImage::zvkImage(const zvkImage& other) : m_data(other.AcquireData())
{
}

// During construction the virtual call runs this class's version, even when a derived class
// overrides it. The same holds for the constructor below.
zvkImage::zvkImage(const wxBitmap& bitmap)
{
    FromWxBitmap(bitmap);
}

zvkImage::zvkImage(const void* dib, std::size_t length)
{
    FromPackedDIB(dib, length, false);
}

zvkImage& zvkImage::operator=(const zvkImage& other)
{
    Assign(other);
    return *this;
}

zvkImage::~zvkImage()
{
    zvkImageData::Release(m_data);
}

void zvkImage::attach(zvkImageData* record)
{
    // Counted up before the old record is released. If both are the same record with count 1, it
    // goes to 2 and back to 1; in the other order it would be given up while still needed.
    if (record)
        ++record->referenceCount;
    zvkImageData::Release(m_data);
    m_data = record;
}

void zvkImage::Release()
{
    attach(nullptr);
}

void zvkImage::Assign(const zvkImage& other)
{
    if (this != &other)
        attach(other.m_data);
}

zvkImageData* zvkImage::AcquireData() const
{
    if (m_data)
        ++m_data->referenceCount;
    return m_data;
}

bool zvkImage::MakeUnique()
{
    if (IsEmpty())
        return false;
    zvkImageData* copy = m_data->Clone();
    if (!copy)
        return false;
    attach(copy);
    return true;
}

bool zvkImage::MakeWritable()
{
    if (IsEmpty())
        return false;
    // A count of 1 means that this handle is the only holder, so no copy is made. At 2 or more
    // MakeUnique copies, and the other holders keep the old record.
    return m_data->referenceCount < 2 || MakeUnique();
}

void zvkImage::Fill(std::uint8_t value)
{
    // Only the pixel bytes are set and the colour table stays, so in an 8-bit picture the value is
    // a colour index. If no copy can be made, nothing is written.
    if (MakeUnique())
        std::memset(m_data->GetBits(), value, static_cast<std::size_t>(m_data->pixelSize));
}

void zvkImage::ZeroPixels()
{
    if (MakeUnique())
        std::memset(m_data->GetBits(), 0, static_cast<std::size_t>(m_data->pixelSize));
}

void zvkImage::Create(int width, int height, int bitCount)
{
    Release();
    zvkImageData* record = zvkImageData::New();
    if (!record)
        return;
    // Allocate takes no arguments, so size, depth and masks have to be in the record before it is
    // called.
    record->width = width;
    record->height = height;
    record->bitCount = bitCount;
    record->SetPlainColorMasks();
    if (!record->Allocate()) {
        // The record was never attached and has no counted reference, so it is freed directly.
        zvkImageData::Free(record);
        return;
    }
    attach(record);
}

namespace {

// Rows of a plain or bit-field source, bottom line first in the record.
void copyRows(const zvkDibSource& source, std::span<const std::uint8_t> header, const std::uint8_t* bits,
              zvkImageData& record)
{
    std::uint8_t* dib = record.dib.data();
    // Copies the info header together with any masks and colour table behind it; the corrected
    // info header is then written over the first part.
    std::memcpy(dib, header.data(), static_cast<std::size_t>(source.headerLength));
    // The copied header describes the record: rows bottom-up, and as many
    // colours as the table in front of the pixels holds.
    zvkBitmapInfoHeader copied = source.header;
    copied.height = record.height;
    copied.colorsUsed = static_cast<std::uint32_t>(record.colorCount);
    copied.colorsImportant = static_cast<std::uint32_t>(record.colorCount);
    copied.Write(dib);

    const auto stride = static_cast<std::size_t>(record.stride);
    std::uint8_t* pixels = dib + record.pixelOffset;
    // A bottom-up source already has the record's row order, so one copy moves all rows with their
    // padding.
    if (!source.topDown) {
        std::memcpy(pixels, bits, static_cast<std::size_t>(record.pixelSize));
        return;
    }
    // With a height of 3, source row 0 goes to record row 2, row 1 stays in place and row 2 goes
    // to row 0.
    for (std::int32_t row = 0; row < record.height; ++row)
        std::memcpy(pixels + static_cast<std::size_t>(record.height - 1 - row) * stride, bits + row * stride, stride);
}

// The luminance plane of a YUV frame, top line first, as grey rows.
void copyLuminance(const zvkDibSource& source, const std::uint8_t* plane, zvkImageData& record)
{
    std::uint8_t* dib = record.dib.data();
    // Bytes 24 and 28 of the info header hold the horizontal and vertical resolution.
    zvkStoreU32(dib + 24, static_cast<std::uint32_t>(source.header.xPixelsPerMeter));
    zvkStoreU32(dib + 28, static_cast<std::uint32_t>(source.header.yPixelsPerMeter));
    record.SetColorTableFromPalette(zvkGetGreyRamp());

    const auto width = static_cast<std::size_t>(record.width);
    // Source lines start at multiples of four bytes: a width of 5 gives (5 + 3) / 4 * 4 = 8, and a
    // width of 8 stays 8.
    const std::size_t lineStep = (width + 3) / 4 * 4;
    const auto stride = static_cast<std::size_t>(record.stride);
    std::uint8_t* pixels = dib + record.pixelOffset;
    for (std::int32_t line = 0; line < record.height; ++line)
        std::memcpy(pixels + static_cast<std::size_t>(record.height - 1 - line) * stride, plane + line * lineStep,
                    width);
}

} // namespace

// The header and bits must not point into this image's own record, because Release comes first and
// may free it.
void zvkImage::Create(std::span<const std::uint8_t> header, std::span<const std::uint8_t> bits, bool /*flag*/)
{
    Release();
    zvkDibSource source;
    // The size test comes before any copying, as the copy helpers read from bits without a test of
    // their own.
    if (!zvkReadDibSource(header, source) || bits.size() < source.pixelBytes)
        return;
    zvkImageData* record = zvkImageData::New();
    if (!record)
        return;
    record->width = source.header.width;
    record->height = source.height;
    // Only the luminance of a planar frame is kept, one byte per pixel, hence 8 bits.
    record->bitCount = source.planar ? 8 : source.header.bitCount;
    record->bitFields = source.bitFields;
    if (source.bitFields) {
        for (int i = 0; i < 3; ++i)
            record->SetColorMask(i, source.masks[i]);
    } else {
        record->SetPlainColorMasks();
    }
    if (!record->Allocate()) {
        zvkImageData::Free(record);
        return;
    }
    if (source.planar)
        copyLuminance(source, bits.data(), *record);
    else
        copyRows(source, header, bits.data(), *record);
    attach(record);

    // The conversion works on the attached record, so it has to come last. A 16-bit source, for
    // example, ends as 24 bits, or as an empty image when the conversion fails; no other depth
    // leaves this method.
    if (GetBitCount() != 8 && GetBitCount() != 24) {
        ConvertTo24Bit();
        if (GetBitCount() != 24)
            Release();
    }
}

void zvkImage::FromPackedDIB(const void* dib, std::size_t length, bool flag)
{
    Release();
    if (!dib)
        return;
    const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(dib), length);
    // This first read serves to find where the header ends; Create reads the header again and
    // checks the pixel bytes.
    zvkDibSource source;
    if (!zvkReadDibSource(bytes, source))
        return;
    const auto headerLength = static_cast<std::size_t>(source.headerLength);
    Create(bytes.first(headerLength), bytes.subspan(headerLength), flag);
}

int zvkImage::GetWidth() const
{
    return m_data ? m_data->width : 0;
}

int zvkImage::GetHeight() const
{
    return m_data ? m_data->height : 0;
}

int zvkImage::GetBitCount() const
{
    return m_data ? m_data->bitCount : 0;
}

int zvkImage::GetStride() const
{
    return m_data ? m_data->stride : 0;
}

std::size_t zvkImage::GetDIBSize() const
{
    return m_data ? m_data->dib.size() : 0;
}

std::uint8_t* zvkImage::GetDIB()
{
    return m_data ? m_data->GetDIB() : nullptr;
}

const std::uint8_t* zvkImage::GetDIB() const
{
    // The member points to a non-const record even in a const method, so as_const is needed to
    // pick the record's const overload.
    return m_data ? std::as_const(*m_data).GetDIB() : nullptr;
}

std::uint8_t* zvkImage::GetColorTable()
{
    return m_data ? m_data->GetColorTable() : nullptr;
}

const std::uint8_t* zvkImage::GetColorTable() const
{
    return m_data ? std::as_const(*m_data).GetColorTable() : nullptr;
}

std::uint8_t* zvkImage::GetBits()
{
    return m_data ? m_data->GetBits() : nullptr;
}

const std::uint8_t* zvkImage::GetBits() const
{
    return m_data ? std::as_const(*m_data).GetBits() : nullptr;
}

std::uint8_t* zvkImage::GetRowPointer(int row)
{
    // The image must not be empty: unlike the getters above, this does not test m_data. The cast
    // keeps large products out of int range trouble: row 40000 with a stride of 60000 is
    // 2,400,000,000, more than a 32-bit int holds.
    return m_data->GetBits() + static_cast<std::ptrdiff_t>(row) * m_data->stride;
}

const std::uint8_t* zvkImage::GetRowPointer(int row) const
{
    return std::as_const(*m_data).GetBits() + static_cast<std::ptrdiff_t>(row) * m_data->stride;
}

int zvkImage::GetGreyValue(int x, int y) const
{
    if (IsEmpty() || x < 0 || y < 0 || x >= m_data->width || y >= m_data->height)
        return 0;
    // Turns a line counted from the top into a stored row: at height 100, y 0 is row 99 and y 99
    // is row 0.
    const std::uint8_t* row = GetRowPointer(m_data->height - 1 - y);
    switch (m_data->bitCount) {
    case 8:
        return row[x];
    case 24: {
        const std::uint8_t* pixel = row + 3 * static_cast<std::ptrdiff_t>(x);
        // Integer division drops the remainder, so channels 10, 20 and 31 give 61 / 3 = 20.
        return (pixel[0] + pixel[1] + pixel[2]) / 3;
    }
    default:
        return 0;
    }
}

bool zvkImage::IsGreyScale() const
{
    // An 8-bit picture with a shorter table fails here, even if all its entries are grey.
    if (!m_data || m_data->colorCount != 256)
        return false;
    const std::uint8_t* table = GetColorTable();
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t* entry = table + 4 * i;
        if (entry[0] != i || entry[1] != i || entry[2] != i)
            return false;
    }
    return true;
}

zvkPalette zvkImage::CreateHPALETTE() const
{
    if (!m_data || m_data->colorCount <= 0)
        return {};
    const std::uint8_t* table = GetColorTable();
    zvkPalette palette(static_cast<std::size_t>(m_data->colorCount));
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = {table[4 * i + 2], table[4 * i + 1], table[4 * i], 0};
    return palette;
}

// The base class has no attributes, so a plain picture adds no bytes behind its DIB; a derived
// class overrides this together with ReadAttributes.
std::string zvkImage::GetAttributesText() const
{
    return {};
}

void zvkImage::ReadAttributes(zvkFile& /*file*/)
{
}

// BMP files: a 14-byte file header, the packed DIB, then whatever a derived
// image keeps behind it.
#include "imaging/image.h"

#include "foundation/atomic_file_writer.h"
#include "foundation/binary_reader.h"
#include "foundation/buffer.h"
#include "foundation/file.h"
#include "foundation/file_system.h"
#include "imaging/bmp_headers.h"

#include <filesystem>
#include <limits>

namespace {

// A bare name such as a.bmp has no parent path; the current folder stands in for it, so that free
// space can be looked up.
std::string folderOf(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

} // namespace

// Needs a record. Both values count from the start of the file: pixels at byte 40 of the DIB are
// at 54 here. The size leaves out any attributes trailer.
std::string zvkImage::fileHeaderBytes() const
{
    zvkBitmapFileHeader header;
    header.fileSize = static_cast<std::uint32_t>(zvkBitmapFileHeader::byteSize) +
        static_cast<std::uint32_t>(m_data->dibSize);
    header.pixelOffset = static_cast<std::uint32_t>(zvkBitmapFileHeader::byteSize) +
        static_cast<std::uint32_t>(m_data->pixelOffset);
    std::string bytes(zvkBitmapFileHeader::byteSize, '\0');
    header.Write(reinterpret_cast<std::uint8_t*>(bytes.data()));
    return bytes;
}

bool zvkImage::Load(const std::string& path)
{
    return LoadFromFile(path);
}

// The old picture is released first, so each failure leaves the image empty.
bool zvkImage::LoadFromFile(const std::string& path)
{
    Release();
    zvkFile file;
    if (!file.OpenRegular(path))
        return false;
    std::uint8_t headerBytes[zvkBitmapFileHeader::byteSize];
    // Reading the 14 bytes also shows that the file has them, so the subtraction below cannot
    // wrap.
    if (!file.Read(headerBytes, sizeof headerBytes))
        return false;
    zvkBinaryReader reader(headerBytes, sizeof headerBytes);
    zvkBitmapFileHeader header;
    if (!header.Read(reader) || header.type != zvkBitmapFileHeader::signature)
        return false;
    // The rest of the file in one read; the file header's own sizes are not
    // trusted.
    const std::uint64_t rest = file.GetSize() - zvkBitmapFileHeader::byteSize;
    if (rest > std::numeric_limits<std::size_t>::max())
        return false;
    zvkCharBuffer dib;
    if (!dib.Resize(static_cast<std::size_t>(rest)) || !file.Read(dib.GetData(), dib.GetCount()))
        return false;
    // The file has been read to its end by now.
    ReadAttributes(file);
    // The bytes passed include any trailer behind the DIB. Success shows in whether the image now
    // holds a record.
    FromPackedDIB(dib.GetData(), dib.GetCount(), false);
    return !IsEmpty();
}

// The size, when asked for, is set even if the save then fails: 0 for an empty image, otherwise
// the full length with the trailer.
bool zvkImage::SaveToFile(const std::string& path, std::uint64_t* size) const
{
    if (IsEmpty()) {
        if (size)
            *size = 0;
        return false;
    }
    // Fetched once, so that the length counted and the bytes written agree.
    const std::string text = GetAttributesText();
    const std::uint64_t total = zvkBitmapFileHeader::byteSize + static_cast<std::uint64_t>(m_data->dibSize) +
        text.size();
    if (size)
        *size = total;
    if (zvkGetDiskFreeSpace(folderOf(path)) < total)
        return false;
    // The chain stops at the first write that fails, so Commit is reached only with everything
    // written.
    zvkAtomicFileWriter writer(path);
    return writer.Write(fileHeaderBytes()) && writer.Write(m_data->dib.data(), m_data->dib.size()) &&
        (text.empty() || writer.Write(text)) && writer.Commit();
}

// The trailer at the end of image and video files. It is updated in place:
// the callers hold the file open, and videos are too large to copy.
#include "imaging/qzr_attributes.h"

#include "foundation/binary_reader.h"
#include "foundation/date_time.h"
#include "foundation/file.h"
#include "imaging/dib_bytes.h"
#include "imaging/file_creation_time_source.h"

#include <algorithm>
#include <array>
#include <new>
#include <span>

namespace {

constexpr int shareRead = 1;
constexpr int shareNone = 0;

void seekTo(zvkFile& file, std::uint64_t position)
{
    file.Seek(static_cast<std::int64_t>(position), zvkFile::FromBeginning);
}

} // namespace

std::string zvkQZRAttributes::ReadTrailerBlob(zvkFile& file)
{
    if (!file.IsOpen())
        return {};
    const std::uint64_t fileSize = file.GetSize();
    if (fileSize < TrailerTailSize)
        return {};
    std::uint8_t tail[TrailerTailSize];
    seekTo(file, fileSize - TrailerTailSize);
    if (!file.Read(tail, sizeof tail))
        return {};
    zvkBinaryReader in(tail, sizeof tail);
    std::uint32_t blobLength = 0;
    std::span<const std::uint8_t> magic;
    if (!in.ReadU32(blobLength) || !in.ReadSpan(TrailerMagic.size(), magic) ||
        std::string_view(reinterpret_cast<const char*>(magic.data()), magic.size()) != TrailerMagic)
        return {};
    // In 64 bits: a length near 2^32 must not wrap round to a small sum.
    if (TrailerTailSize + blobLength > fileSize)
        return {};
    std::string blob;
    try {
        blob.resize(blobLength);
    } catch (const std::bad_alloc&) {
        return {};
    }
    seekTo(file, fileSize - TrailerTailSize - blobLength);
    if (!file.Read(blob.data(), blob.size()))
        return {};
    return blob;
}

bool zvkQZRAttributes::ReadFromOpenFile(zvkFile& file)
{
    Reset();
    const std::string blob = ReadTrailerBlob(file);
    if (blob.empty() || !FromString(blob))
        return false;
    if (!zvkIsValidDateTime(m_captureTime))
        SetCaptureTime(zvkQueryFileCreationTime(file.GetPath()));
    return true;
}

bool zvkQZRAttributes::ReadFromFile(const std::string& path)
{
    Reset();
    zvkFile file;
    if (!file.Open(path, zvkFile::OpenExisting, zvkFile::ReadOnly, shareRead))
        return false;
    return ReadFromOpenFile(file);
}

bool zvkQZRAttributes::WriteTrailer(zvkFile& file, std::uint64_t* blobSize) const
{
    std::vector<std::uint8_t> trailer;
    const bool written = Write(trailer, false);
    if (blobSize)
        *blobSize = trailer.empty() ? 0 : trailer.size() - TrailerTailSize;
    // Without memory for the new trailer the old one stays.
    if (!written || !file.IsOpen())
        return false;

    const std::string old = ReadTrailerBlob(file);
    const std::uint64_t oldSize = file.GetSize();
    const std::uint64_t start = old.empty() ? oldSize : oldSize - TrailerTailSize - old.size();
    seekTo(file, start);
    if (trailer.empty()) {
        if (!old.empty())
            file.Truncate();
        return true;
    }
    if (file.Write(trailer.data(), trailer.size())) {
        file.Truncate();
        return true;
    }

    // A partial trailer would leave the file unloadable: the old one goes
    // back and the file ends where it did.
    if (!old.empty()) {
        std::array<std::uint8_t, TrailerTailSize> tail;
        zvkStoreU32(tail.data(), static_cast<std::uint32_t>(old.size()));
        std::copy(TrailerMagic.begin(), TrailerMagic.end(), tail.begin() + 4);
        seekTo(file, start);
        if (file.Write(old.data(), old.size()))
            file.Write(tail.data(), tail.size());
    }
    seekTo(file, oldSize);
    file.Truncate();
    return false;
}

bool zvkQZRAttributes::WriteToFile(const std::string& path, std::uint64_t* blobSize) const
{
    // A file that cannot be opened still learns the blob size from WriteTrailer.
    zvkFile file(path, zvkFile::OpenExisting, zvkFile::ReadWrite, shareNone);
    return WriteTrailer(file, blobSize);
}

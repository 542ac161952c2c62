// The trailer at the end of image and video files. A file is updated so that
// a crash at any moment leaves it with its old trailer or its new one: a
// still is written anew beside itself and renamed over the old one; a video,
// too large to copy, is updated in place with its old end saved beside it
// until the update is on disk.
#include "imaging/qzr_attributes.h"

#include "foundation/atomic_file_writer.h"
#include "foundation/binary_reader.h"
#include "foundation/date_time.h"
#include "foundation/file.h"
#include "imaging/dib_bytes.h"
#include "imaging/file_creation_time_source.h"
#include "imaging/qzr_trailer_undo.h"

#include <filesystem>

#include <algorithm>
#include <array>
#include <new>
#include <span>

namespace {

void seekTo(zvkFile& file, std::uint64_t position)
{
    file.Seek(static_cast<std::int64_t>(position), zvkFile::FromBeginning);
}

// Where the file's trailer starts; its end when it has none.
std::uint64_t trailerStart(zvkFile& file)
{
    const std::string old = zvkQZRAttributes::ReadTrailerBlob(file);
    const std::uint64_t size = file.GetSize();
    return old.empty() ? size : size - zvkQZRAttributes::TrailerTailSize - old.size();
}

// BMP files: stills, small enough to be written anew.
bool isStill(zvkFile& file)
{
    char signature[2];
    seekTo(file, 0);
    return file.GetSize() >= sizeof signature && file.Read(signature, sizeof signature) && signature[0] == 'B' &&
        signature[1] == 'M';
}

// The still's bytes up to its trailer, then the new trailer, into a new file
// that replaces it. A link is followed, so that the link stays.
bool rewriteStill(zvkFile& file, const std::vector<std::uint8_t>& trailer)
{
    const std::uint64_t start = trailerStart(file);
    if (start > SIZE_MAX)
        return false;
    std::vector<std::uint8_t> picture;
    try {
        picture.resize(static_cast<std::size_t>(start));
    } catch (const std::bad_alloc&) {
        return false;
    }
    seekTo(file, 0);
    if (!file.Read(picture.data(), picture.size()))
        return false;
    std::error_code failure;
    const std::filesystem::path target = std::filesystem::canonical(file.GetPath(), failure);
    if (failure)
        return false;
    zvkAtomicFileWriter writer(target.string());
    return writer.Write(picture.data(), picture.size()) && writer.Write(trailer.data(), trailer.size()) &&
        writer.Commit();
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
    zvkRecoverTrailerUpdate(file.GetPath());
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
    if (!file.OpenRegular(path))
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
    std::vector<std::uint8_t> trailer;
    const bool written = Write(trailer, false);
    if (blobSize)
        *blobSize = trailer.empty() ? 0 : trailer.size() - TrailerTailSize;
    zvkFile file;
    // The lock keeps two updates of one file apart, and tells an update that
    // a crash interrupted from one under way.
    if (!written || !file.OpenRegular(path, zvkFile::ReadWrite) || !file.LockForWriting(true) ||
        !zvkUndoTrailerUpdate(file))
        return false;
    if (isStill(file))
        return rewriteStill(file, trailer);

    if (!zvkSaveTrailerUndo(file, trailerStart(file)))
        return false;
    if (!WriteTrailer(file) || !file.Sync()) {
        zvkUndoTrailerUpdate(file);
        return false;
    }
    zvkDropTrailerUndo(file);
    return true;
}

/*
 * Reads chunk headers and data at given positions of an open file, with ReadChunk going through
 * ReadAt, so that the check against the file size is made in one place.
 */
#include "media/riff_reader.h"

#include "foundation/binary_reader.h"
#include "foundation/file.h"
#include "imaging/bmp_headers.h"

#include <algorithm>
#include <limits>

zvkRiffReader::zvkRiffReader(zvkFile& file, std::uint64_t fileSize) : m_file(file), m_fileSize(fileSize)
{
}

bool zvkRiffReader::ReadAt(std::uint64_t position, void* bytes, std::size_t count)
{
    // The position is tested first, as the subtraction would wrap otherwise; the last test keeps
    // the cast for Seek in range.
    if (position > m_fileSize || count > m_fileSize - position ||
        position > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return false;
    m_file.Seek(static_cast<std::int64_t>(position), zvkFile::FromBeginning);
    return m_file.Read(bytes, count);
}

bool zvkRiffReader::ReadChunk(std::uint64_t position, std::uint64_t end, zvkRiffChunk& chunk)
{
    constexpr std::uint64_t headerSize = 8;
    end = std::min(end, m_fileSize);
    if (position > end || end - position < headerSize)
        return false;
    std::uint8_t bytes[12];
    const std::size_t count = end - position >= sizeof bytes ? sizeof bytes : headerSize;
    if (!ReadAt(position, bytes, count))
        return false;
    zvkBinaryReader reader(bytes, count);
    chunk = {};
    reader.ReadU32(chunk.id);
    reader.ReadU32(chunk.size);
    chunk.position = position;
    chunk.dataStart = position + headerSize;
    const std::uint64_t declaredEnd = chunk.dataStart + chunk.size;
    // Data of odd size are followed by a pad byte: size 5 at position 100 gives dataStart 108, a
    // declared end of 113 and next 114. Unlike dataEnd, next is not cut, so a size beyond the
    // parent ends a walk over its chunks.
    chunk.next = declaredEnd + (chunk.size & 1);
    chunk.dataEnd = std::min(declaredEnd, end);
    const bool listLike = chunk.id == zvkFourCC('R', 'I', 'F', 'F') || chunk.id == zvkFourCC('L', 'I', 'S', 'T');
    if (listLike && chunk.size >= 4 && reader.ReadU32(chunk.listType)) {
        chunk.list = true;
        chunk.dataStart += 4;
    }
    return true;
}

/*
 * Finds the first video stream of an AVI file and lists where its frames are stored. The order of
 * the steps matters: first the top-level chunks, then the stream's header and format, and last the
 * frames, because their chunk names contain the stream's number and the header's length limits how
 * many are taken. Frames come from the index when there is one, else from a scan of the "movi"
 * list. The steps after the first fill the same zvkAviVideoStream, and chunks are walked through
 * forEachChunk, whose visitors answer false to stop.
 */
#include "media/avi_video_stream.h"

#include "foundation/binary_reader.h"
#include "imaging/bmp_headers.h"
#include "media/avi_frame_format.h"
#include "media/riff_reader.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t riffId = zvkFourCC('R', 'I', 'F', 'F');
constexpr std::uint32_t aviType = zvkFourCC('A', 'V', 'I', ' ');
constexpr std::uint32_t headerListType = zvkFourCC('h', 'd', 'r', 'l');
constexpr std::uint32_t streamListType = zvkFourCC('s', 't', 'r', 'l');
constexpr std::uint32_t streamHeaderId = zvkFourCC('s', 't', 'r', 'h');
constexpr std::uint32_t streamFormatId = zvkFourCC('s', 't', 'r', 'f');
constexpr std::uint32_t videoType = zvkFourCC('v', 'i', 'd', 's');
constexpr std::uint32_t moviesListType = zvkFourCC('m', 'o', 'v', 'i');
constexpr std::uint32_t recordListType = zvkFourCC('r', 'e', 'c', ' ');
constexpr std::uint32_t indexId = zvkFourCC('i', 'd', 'x', '1');

// Type, handler, flags, priority, language, initial frames, scale, rate,
// start, length: the fields up to the frame count.
constexpr std::size_t streamHeaderSize = 36;
constexpr std::size_t indexEntrySize = 16;
constexpr std::uint32_t keyFrameFlag = 0x10;
constexpr std::size_t indexEntriesPerRead = 4096;

// Calls visit with each chunk that starts within [start, end) until it
// answers false.
template <typename Visit>
void forEachChunk(zvkRiffReader& riff, std::uint64_t start, std::uint64_t end, Visit visit)
{
    zvkRiffChunk chunk;
    // The walk ends on damaged files too: next lies at least 8 bytes past position, and ReadChunk
    // fails once no header fits before end.
    for (std::uint64_t position = start; riff.ReadChunk(position, end, chunk) && visit(chunk); position = chunk.next) {
    }
}

struct TopChunks {
    zvkRiffChunk headers;
    zvkRiffChunk movies;
    zvkRiffChunk index;
    bool hasHeaders = false;
    bool hasMovies = false;
    bool hasIndex = false;
};

// The first chunk of each kind counts and later ones are ignored. Only the header list is
// required; for the other two the flags tell the caller what was found.
bool findTopChunks(zvkRiffReader& riff, TopChunks& top)
{
    zvkRiffChunk file;
    if (!riff.ReadChunk(0, riff.GetFileSize(), file) || file.id != riffId || !file.list || file.listType != aviType)
        return false;
    // Only the RIFF chunk is read: whatever follows it (the attributes
    // trailer) is no part of the video.
    forEachChunk(riff, file.dataStart, file.dataEnd, [&](const zvkRiffChunk& chunk) {
        if (chunk.list && chunk.listType == headerListType && !top.hasHeaders) {
            top.headers = chunk;
            top.hasHeaders = true;
        } else if (chunk.list && chunk.listType == moviesListType && !top.hasMovies) {
            top.movies = chunk;
            top.hasMovies = true;
        } else if (chunk.id == indexId && !chunk.list && !top.hasIndex) {
            top.index = chunk;
            top.hasIndex = true;
        }
        return true;
    });
    return top.hasHeaders;
}

bool readWhole(zvkRiffReader& riff, const zvkRiffChunk& chunk, std::vector<std::uint8_t>& bytes)
{
    if (!chunk.IsWhole())
        return false;
    bytes.resize(chunk.size);
    return riff.ReadAt(chunk.dataStart, bytes.data(), bytes.size());
}

// Other lets the search go on to the next stream; Video and Broken both end it, Broken with
// failure.
enum class StreamKind { Other, Video, Broken };

// One "strl" list: a video stream fills stream.
StreamKind readStreamList(zvkRiffReader& riff, const zvkRiffChunk& list, zvkAviVideoStream& stream)
{
    zvkRiffChunk header;
    zvkRiffChunk format;
    bool hasHeader = false;
    bool hasFormat = false;
    forEachChunk(riff, list.dataStart, list.dataEnd, [&](const zvkRiffChunk& chunk) {
        if (chunk.id == streamHeaderId && !hasHeader) {
            header = chunk;
            hasHeader = true;
        } else if (chunk.id == streamFormatId && !hasFormat) {
            format = chunk;
            hasFormat = true;
        }
        return true;
    });
    if (!hasHeader)
        return StreamKind::Other;
    std::array<std::uint8_t, streamHeaderSize> headerBytes{};
    // A short header is read as far as it goes, so that its type can still be told: a video stream
    // cut short is Broken, while a stream of another type is passed over.
    const std::size_t count = static_cast<std::size_t>(
        std::min<std::uint64_t>(headerBytes.size(), header.dataEnd - header.dataStart));
    std::uint32_t type = 0;
    zvkBinaryReader reader(headerBytes.data(), count);
    if (!riff.ReadAt(header.dataStart, headerBytes.data(), count) || !reader.ReadU32(type) || type != videoType)
        return StreamKind::Other;
    if (count < headerBytes.size())
        return StreamKind::Broken;
    // Passes over the handler up to the initial frames. With the type before it, 4 + 16 + 4 + 4 +
    // 4 + 4 makes the 36 bytes, so none of these reads runs short.
    reader.Skip(16);
    reader.ReadU32(stream.scale);
    reader.ReadU32(stream.rate);
    reader.Skip(4);
    reader.ReadU32(stream.length);
    // The size is tested before readWhole allocates that much; a format cut off by its parent
    // fails in readWhole.
    if (!hasFormat || format.size > zvkAviMaximumFormatSize || !readWhole(riff, format, stream.format))
        return StreamKind::Broken;
    return StreamKind::Video;
}

bool findVideoStream(zvkRiffReader& riff, const zvkRiffChunk& headers, zvkAviVideoStream& stream)
{
    int number = 0;
    StreamKind kind = StreamKind::Other;
    forEachChunk(riff, headers.dataStart, headers.dataEnd, [&](const zvkRiffChunk& chunk) {
        if (!chunk.list || chunk.listType != streamListType)
            return true;
        kind = readStreamList(riff, chunk, stream);
        // Only stream lists that were passed over count, so with one audio stream first the video
        // stream gets number 1 and its chunks are named "01db" or "01dc".
        if (kind == StreamKind::Other)
            ++number;
        return kind == StreamKind::Other;
    });
    stream.number = number;
    // Chunk names hold the stream's number in two digits.
    return kind == StreamKind::Video && number <= 99;
}

struct FrameIds {
    std::uint32_t plain;
    std::uint32_t compressed;

    explicit FrameIds(int number)
    {
        const char tens = static_cast<char>('0' + number / 10);
        const char ones = static_cast<char>('0' + number % 10);
        plain = zvkFourCC(tens, ones, 'd', 'b');
        compressed = zvkFourCC(tens, ones, 'd', 'c');
    }

    bool Match(std::uint32_t id) const { return id == plain || id == compressed; }
};

// Whether the chunk at position, inside "movi", is the one an index entry
// names (for a list: by its list type).
bool isChunkAt(zvkRiffReader& riff, const zvkRiffChunk& movies, std::uint64_t position, std::uint32_t id)
{
    zvkRiffChunk chunk;
    // ReadChunk checks only the end, so an offset before the list has to be turned down here.
    return position >= movies.dataStart && riff.ReadChunk(position, movies.dataEnd, chunk) &&
        (chunk.id == id || (chunk.list && chunk.listType == id));
}

// Adds one frame for each matching entry until length is reached. A failed read ends the list
// early but keeps the frames found so far.
void readIndex(zvkRiffReader& riff, const zvkRiffChunk& index, const zvkRiffChunk& movies, zvkAviVideoStream& stream)
{
    const FrameIds ids(stream.number);
    // Offsets relative to the list count from its type, "movi".
    const std::uint64_t moviesBase = movies.dataStart - 4;
    // With the header of "movi" at 2000, dataStart is 2012 and moviesBase 2008, so the first chunk
    // inside has offset 4 when counted from the list and 2012 when counted from the file.
    std::uint64_t base = moviesBase;
    const std::uint64_t entries = (index.dataEnd - index.dataStart) / indexEntrySize;
    std::vector<std::uint8_t> block(std::min<std::uint64_t>(entries, indexEntriesPerRead) * indexEntrySize);
    for (std::uint64_t first = 0; first < entries && stream.frames.size() < stream.length;
         first += indexEntriesPerRead) {
        const std::size_t count = static_cast<std::size_t>(
            std::min<std::uint64_t>(indexEntriesPerRead, entries - first));
        if (!riff.ReadAt(index.dataStart + first * indexEntrySize, block.data(), count * indexEntrySize))
            return;
        zvkBinaryReader reader(block.data(), count * indexEntrySize);
        for (std::size_t i = 0; i < count && stream.frames.size() < stream.length; ++i) {
            std::uint32_t id = 0;
            std::uint32_t flags = 0;
            std::uint32_t offset = 0;
            std::uint32_t size = 0;
            reader.ReadU32(id);
            reader.ReadU32(flags);
            reader.ReadU32(offset);
            reader.ReadU32(size);
            // Writers differ: the first entry shows whether offsets count
            // from "movi" or from the start of the file.
            if (first == 0 && i == 0 && !isChunkAt(riff, movies, moviesBase + offset, id) &&
                isChunkAt(riff, movies, offset, id))
                base = 0;
            // Tested only after the base is settled, since the first entry may belong to another
            // stream or name a list.
            if (!ids.Match(id))
                continue;
            const std::uint64_t position = base + offset;
            // The position is compared with dataEnd before the subtraction, which would wrap
            // otherwise. The 8 is the chunk header, added in 64 bits so that a size near the
            // 32-bit limit does not overflow.
            const bool present = position >= movies.dataStart && position <= movies.dataEnd &&
                movies.dataEnd - position >= 8 + std::uint64_t{size};
            // An entry that points elsewhere is added as well, so that the frames after it keep
            // their numbers.
            stream.frames.push_back({position, id, size, present, (flags & keyFrameFlag) != 0});
        }
    }
}

// Frames without an index: the chunks of "movi" in order, records ("rec "
// lists) entered. False when lists nest too deeply.
bool scanMovies(zvkRiffReader& riff, std::uint64_t start, std::uint64_t end, int depth, const FrameIds& ids,
                zvkAviVideoStream& stream)
{
    // The visitor also answers false once length is reached, which is no failure; this flag tells
    // the two apart.
    bool nestingFits = true;
    forEachChunk(riff, start, end, [&](const zvkRiffChunk& chunk) {
        if (stream.frames.size() >= stream.length)
            return false;
        if (chunk.list && chunk.listType == recordListType) {
            // "movi" is scanned at depth 1, so a record list met at depth 8 is refused. Without
            // the limit the file would decide how deep the recursion goes.
            nestingFits = depth < zvkAviMaximumListDepth &&
                scanMovies(riff, chunk.dataStart, chunk.dataEnd, depth + 1, ids, stream);
            return nestingFits;
        }
        if (!chunk.list && ids.Match(chunk.id))
            stream.frames.push_back({chunk.position, chunk.id, chunk.size, chunk.IsWhole(), false});
        return true;
    });
    return nestingFits;
}

} // namespace

bool zvkReadAviVideoStream(zvkRiffReader& riff, zvkAviVideoStream& stream)
{
    // Clears what an earlier call left, since frames are appended. After a false return the stream
    // may be partly filled.
    stream = {};
    TopChunks top;
    if (!findTopChunks(riff, top) || !findVideoStream(riff, top.headers, stream))
        return false;
    if (!top.hasMovies)
        return true;
    if (top.hasIndex) {
        // An index decides alone: "movi" is not scanned even when no entry matched.
        stream.indexed = true;
        readIndex(riff, top.index, top.movies, stream);
        return true;
    }
    // "movi" itself is the first list level below the RIFF chunk.
    return scanMovies(riff, top.movies.dataStart, top.movies.dataEnd, 1, FrameIds(stream.number), stream);
}

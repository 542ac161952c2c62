/*
 * Builds a whole AVI file in memory as one byte string. Every chunk and list is framed by
 * riffChunk, and aviFile nests them from the inside out: stream headers, header list, movie data,
 * index, then the outer RIFF list. The index comes last because its offsets depend on positions
 * noted while the movie data grows and on the size of the header list.
 */
#include "tests/media/avi_test_writer.h"

namespace {

// The lowest byte goes first whatever the host's byte order: 0x0102 becomes 02 01 00 00.
std::string u32(std::uint32_t value)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

// What the writer knows of a chunk of "movi" for the index.
struct IndexEntry {
    std::string id;
    std::size_t position; // within the movi list's data
    std::size_t size;
};

std::string oddJunk(std::size_t size)
{
    return riffChunk("JUNK", std::string(size, 'j'));
}

} // namespace

std::string riffChunk(const std::string& id, const std::string& data)
{
    // The size field leaves out the pad byte: five bytes of data state size 5 but take 8 + 5 + 1 =
    // 14 bytes.
    std::string bytes = id + u32(static_cast<std::uint32_t>(data.size())) + data;
    if (data.size() % 2 != 0)
        bytes += '\0';
    return bytes;
}

std::string riffList(const std::string& type, const std::string& children, const std::string& id)
{
    // The type counts as list data, so an empty list states size 4.
    return riffChunk(id, type + children);
}

std::string streamHeader(const std::string& type, std::uint32_t scale, std::uint32_t rate, std::uint32_t length)
{
    std::string data = type + std::string(4, '\0') + u32(0) + u32(0) + u32(0) + u32(scale) + u32(rate) + u32(0) +
        u32(length) + u32(0) + u32(0xFFFFFFFF) + u32(0) + std::string(8, '\0');
    return riffChunk("strh", data);
}

std::string aviFile(const TestAvi& avi)
{
    // A given length wins even when it disagrees with the frames, which lets a test write a header
    // that miscounts.
    const std::uint32_t length = avi.length.value_or(static_cast<std::uint32_t>(avi.frames.size()));
    std::string streams;
    if (avi.audioFirst)
        streams += riffList("strl", streamHeader("auds", 1, 8000, 8000) + riffChunk("strf", std::string(16, '\1')));
    streams += riffList("strl",
                        streamHeader("vids", avi.scale, avi.rate, length) + riffChunk("strf", avi.format) +
                            (avi.junk ? oddJunk(5) : ""));
    const std::string avih = riffChunk("avih", std::string(56, '\0'));
    std::string head = riffList("hdrl", avih + (avi.junk ? oddJunk(3) : "") + streams);
    if (avi.junk)
        head += oddJunk(7);

    const std::string frameId = std::string(avi.audioFirst ? "01" : "00") + avi.frameKind;
    std::string movies;
    std::vector<IndexEntry> entries;
    // Chunks of the list's data start behind its type, "movi".
    const std::size_t dataOffset = 4;
    for (const std::string& frame : avi.frames) {
        if (avi.audioFirst) {
            entries.push_back({"00wb", movies.size(), 2});
            movies += riffChunk("00wb", "au");
        }
        if (avi.junk)
            movies += oddJunk(1);
        std::string chunk = riffChunk(frameId, frame);
        std::size_t framePosition = 0;
        for (int depth = 0; depth < avi.recordDepth; ++depth) {
            chunk = riffList("rec ", chunk);
            // Id, size and type of each list push the frame 12 bytes back; at depth 2 it starts 24
            // bytes into the outer record.
            framePosition += 12;
        }
        // One entry covers the outermost record alone, and its size leaves out the id and size
        // fields, 8 bytes.
        if (avi.recordDepth > 0)
            entries.push_back({"rec ", movies.size(), chunk.size() - 8});
        entries.push_back({frameId, movies.size() + framePosition, frame.size()});
        movies += chunk;
    }

    // RIFF header, then the header list: where "movi" stands in the file.
    const std::size_t moviesType = 12 + head.size() + 8;
    std::string index;
    for (const IndexEntry& entry : entries) {
        // Offsets count from the "movi" type, so the first chunk has offset 4. Absolute ones add
        // that type's place in the file.
        const std::size_t offset = dataOffset + entry.position + (avi.index == TestIndex::Absolute ? moviesType : 0);
        index += entry.id + u32(0x10) + u32(static_cast<std::uint32_t>(offset)) +
            u32(static_cast<std::uint32_t>(entry.size));
    }
    std::string body = head + riffList("movi", movies);
    if (avi.index != TestIndex::None)
        body += riffChunk("idx1", index);
    // The trailer stands outside the RIFF size.
    return riffList("AVI ", body, "RIFF") + avi.trailer;
}

std::string frameBytes(std::size_t size, std::uint8_t value)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(value + i);
    return bytes;
}

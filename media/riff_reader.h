#pragma once
// Chunks of a RIFF file read straight from the open file, so that a video's
// frames never have to be in memory all at once. Every chunk is bounded by
// the one that holds it: a size that claims more than its parent is cut to
// the parent's end, and nothing is ever read beyond the file.
#include <cstddef>
#include <cstdint>

class zvkFile;

struct zvkRiffChunk {
    // Four letters, as zvkFourCC makes them.
    std::uint32_t id = 0;
    // As the header declares it.
    std::uint32_t size = 0;
    // Of the header.
    std::uint64_t position = 0;
    // A RIFF or LIST chunk with its list type.
    bool list = false;
    std::uint32_t listType = 0;
    // The data (for a list: its children), the end cut to the parent's.
    std::uint64_t dataStart = 0;
    std::uint64_t dataEnd = 0;
    // Where the next chunk begins: behind the declared data and its pad byte.
    std::uint64_t next = 0;

    // Whether all the declared data lie within the parent.
    bool IsWhole() const { return dataEnd - dataStart == size - (list ? 4u : 0u); }
};

class zvkRiffReader {
public:
    // The file must stay open while the reader is used.
    zvkRiffReader(zvkFile& file, std::uint64_t fileSize);

    std::uint64_t GetFileSize() const { return m_fileSize; }

    // The chunk whose header starts at position inside a parent ending at
    // end; false when the header does not fit there. A RIFF or LIST chunk
    // too small for its list type is taken as a plain chunk.
    bool ReadChunk(std::uint64_t position, std::uint64_t end, zvkRiffChunk& chunk);
    // Exactly count bytes at position; false when they are not all in the file.
    bool ReadAt(std::uint64_t position, void* bytes, std::size_t count);

private:
    zvkFile& m_file;
    std::uint64_t m_fileSize;
};

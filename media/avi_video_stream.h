#pragma once
// The first video stream of an AVI file, found once when the file is first
// opened: its timing, its format and where each of its frames is stored, so
// that a frame is later read by its offset alone.
#include <cstdint>
#include <vector>

class zvkRiffReader;

struct zvkAviFrameChunk {
    // Of the chunk header.
    std::uint64_t position = 0;
    // "##db" or "##dc", ## the stream's number.
    std::uint32_t id = 0;
    std::uint32_t size = 0;
    // Whether the chunk lies within the "movi" list: an index entry that
    // points elsewhere names no frame.
    bool present = true;
    // The index flags it a key frame, from which decoding can start.
    bool key = false;

    // An empty chunk stands for a dropped frame.
    bool HoldsData() const { return present && size > 0; }
};

struct zvkAviVideoStream {
    // Its number among the streams, 0 to 99.
    int number = 0;
    std::uint32_t scale = 0;
    std::uint32_t rate = 0;
    // Frames, as the stream header counts them.
    std::uint32_t length = 0;
    // The stream format as stored.
    std::vector<std::uint8_t> format;
    // In stream order, at most length of them. They come from the index
    // ("idx1", its offsets relative to the "movi" list or to the file, as
    // its first entry shows) or, without an index, from a walk through
    // "movi". A frame without a chunk here cannot be read.
    std::vector<zvkAviFrameChunk> frames;
    // The frames come from an index, which holds an entry for each.
    bool indexed = false;
};

// Lists nest at most this deep; a file that nests its frames deeper is
// refused.
inline constexpr int zvkAviMaximumListDepth = 8;

// False when the file is no AVI file, has no video stream, the stream's
// header or format is cut short or its format is longer than
// zvkAviMaximumFormatSize, or lists nest too deeply.
bool zvkReadAviVideoStream(zvkRiffReader& riff, zvkAviVideoStream& stream);

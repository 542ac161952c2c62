#pragma once
// Frames of a compressed video stream in display order. Frame i is decoded
// from the nearest key frame at or before chunk i; the decoder stays where
// it is between calls, so that the next frame costs one more packet.
#include "media/avi_codec.h"
#include "media/avi_video_stream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class zvkAviFrameDecoder {
public:
    // Reads the chunk's data (its size in bytes) into the room given; false
    // when the chunk is not in the file as the index says.
    using ChunkReader = std::function<bool(const zvkAviFrameChunk& chunk, std::uint8_t* data)>;

    // chunks: the stream's frames in stream order, which must outlive the
    // decoder.
    zvkAviFrameDecoder(std::unique_ptr<zvkAviCodec> codec, const std::vector<zvkAviFrameChunk>& chunks,
                       ChunkReader read);

    // Frame index as 24-bit rows into rows, the same room every call; false
    // when it cannot be decoded.
    bool Decode(std::int32_t index, std::uint8_t* rows);

private:
    // Sends packets from where decoding stands until frame index comes out
    // or can no longer come; whether it did.
    bool decodeUntil(std::int32_t index, std::uint8_t* rows);
    void restartAt(std::int32_t key);
    void send(std::size_t chunk);
    // The last key frame at or before chunk; 0 when there is none.
    std::int32_t keyAtOrBefore(std::int32_t chunk) const;

    std::unique_ptr<zvkAviCodec> m_codec;
    const std::vector<zvkAviFrameChunk>& m_chunks;
    ChunkReader m_read;
    // Chunks from which decoding can start, ascending; chunk 0 always.
    std::vector<std::int32_t> m_keys;
    // Decoding started at a key frame and can go on from m_next.
    bool m_started = false;
    std::size_t m_next = 0;
    // Of the pictures that came out since the start: the first and the
    // last, -1 before any.
    std::int64_t m_firstShown = -1;
    std::int64_t m_lastShown = -1;
    // The frame whose rows were written last, -1 for none.
    std::int32_t m_inRows = -1;
};

#pragma once
// Frames of a compressed video stream in display order. Frame i is decoded
// from the nearest point at or before chunk i where decoding can start
// afresh (every chunk when each frame is decoded on its own); the decoder
// stays where it is between calls, so that the next frame costs one more
// packet and a later one is decoded on from there unless such a point lies
// nearer. The key pictures that come out show where decoding can start.
#include "media/avi_codec.h"
#include "media/avi_seek_points.h"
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

    // chunks: the stream's frames in stream order; points: where decoding
    // can start among them. Both must outlive the decoder.
    zvkAviFrameDecoder(std::unique_ptr<zvkAviCodec> codec, const std::vector<zvkAviFrameChunk>& chunks,
                       zvkAviSeekPoints& points, ChunkReader read);

    // Frame index as 24-bit rows into rows, the same room every call; false
    // when it cannot be decoded.
    bool Decode(std::int32_t index, std::uint8_t* rows);

private:
    // Sends packets from where decoding stands until frame index comes out
    // or can no longer come; whether it did.
    bool decodeUntil(std::int32_t index, std::uint8_t* rows);
    // Takes note of the picture that came out, shown as frame display;
    // false when it shows that decoding cannot start where it did.
    bool notePicture(std::int64_t display);
    void restartAt(std::int32_t start);
    void send(std::size_t chunk);
    // Where decoding starts afresh for frame index.
    std::int32_t startFor(std::int32_t index) const;

    std::unique_ptr<zvkAviCodec> m_codec;
    const std::vector<zvkAviFrameChunk>& m_chunks;
    zvkAviSeekPoints& m_points;
    ChunkReader m_read;
    // Every frame is decoded on its own.
    bool m_intraOnly;
    // Decoding started afresh at m_start and can go on from m_next.
    bool m_started = false;
    std::int32_t m_start = 0;
    std::size_t m_next = 0;
    // Of the pictures that came out since the start: the first and the
    // last, -1 before any.
    std::int64_t m_firstShown = -1;
    std::int64_t m_lastShown = -1;
    // The frame whose rows were written last, -1 for none.
    std::int32_t m_inRows = -1;
};

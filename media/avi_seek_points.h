#pragma once
// Where decoding of a compressed stream can start afresh and give every
// frame from its key picture on exactly as a decode from the first chunk
// does: the first chunk, the chunks whose index entries flag a key frame
// until a decode from one of them shows otherwise, and the chunks whose
// pictures the decoder found to be key frames (an index may flag too few,
// wrong ones or none). Kept with the reader, so that what was learned stays
// while the file is closed.
#include "media/avi_video_stream.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class zvkAviSeekPoints {
public:
    // The frames' chunks in stream order.
    void Assign(const std::vector<zvkAviFrameChunk>& chunks);
    void Clear();

    // The last chunk at or before index to start from for frame index,
    // passing over those whose key picture is known to be shown after it
    // (pictures shown before a key picture may refer to earlier ones); 0
    // when there is none.
    std::int32_t For(std::int32_t index) const;
    // Where the chunk's key picture is shown in display order; -1 when that
    // is not known yet.
    std::int64_t ShownAt(std::int32_t chunk) const;
    // The chunk holds a key picture shown as frame shown. Nothing for a
    // chunk dropped before; where it is shown, once known, stays.
    void Learn(std::int32_t chunk, std::int64_t shown);
    // Decoding cannot start at the chunk: it is never taken again.
    void Drop(std::int32_t chunk);

private:
    // Chunk, and where its key picture is shown (-1 while not known).
    std::map<std::int32_t, std::int64_t> m_points;
    std::set<std::int32_t> m_dropped;
};

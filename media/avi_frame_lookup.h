#pragma once
// Which frames of a video may still be read, so that the search for the
// nearest readable frame passes over the others in memory: frames that have
// no chunk to read, and frames found unreadable once, are never tried again.
// Each search takes about constant time however many frames it passes.
#include <cstdint>
#include <vector>

class zvkAviFrameLookup {
public:
    // count frames, of which those that mayBeRead answers true for are
    // tried; frames from count on never are.
    template <typename MayBeRead>
    void Assign(std::int32_t count, MayBeRead mayBeRead)
    {
        m_below.resize(static_cast<std::size_t>(count));
        m_above.resize(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            const bool tried = mayBeRead(i);
            m_below[static_cast<std::size_t>(i)] = tried ? i : i - 1;
            m_above[static_cast<std::size_t>(i)] = tried ? i : i + 1;
        }
    }
    void Clear();

    // The last frame at or before index still to be tried; -1 for none.
    std::int32_t AtOrBefore(std::int32_t index);
    // The first frame at or after index still to be tried; -1 for none.
    std::int32_t AtOrAfter(std::int32_t index);
    // The frame, still to be tried, is never tried again.
    void MarkUnreadable(std::int32_t index);

private:
    // For a frame still to be tried, itself; for any other, a frame nearer
    // to the end in that direction (-1 or the frame count past the ends).
    std::vector<std::int32_t> m_below;
    std::vector<std::int32_t> m_above;
};

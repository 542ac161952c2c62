/*
 * Keeps an ordered map of the chunks that decoding may start from; what a decode finds out is
 * added by Learn or, until the next Assign or Clear, taken out for good by Drop.
 */
#include "media/avi_seek_points.h"

void zvkAviSeekPoints::Assign(const std::vector<zvkAviFrameChunk>& chunks)
{
    Clear();
    // Chunk 0 needs no entry, because For falls back to it.
    for (std::size_t i = 1; i < chunks.size(); ++i) {
        if (chunks[i].key)
            m_points.emplace_hint(m_points.end(), static_cast<std::int32_t>(i), -1);
    }
}

void zvkAviSeekPoints::Clear()
{
    m_points.clear();
    m_dropped.clear();
}

std::int32_t zvkAviSeekPoints::For(std::int32_t index) const
{
    // With chunk 10 shown at 12 and chunk 5 not known (-1), index 11 passes over 10 and gives 5.
    for (auto at = m_points.upper_bound(index); at != m_points.begin();) {
        --at;
        if (at->second <= index)
            return at->first;
    }
    return 0;
}

std::int64_t zvkAviSeekPoints::ShownAt(std::int32_t chunk) const
{
    const auto at = m_points.find(chunk);
    return at == m_points.end() ? -1 : at->second;
}

void zvkAviSeekPoints::Learn(std::int32_t chunk, std::int64_t shown)
{
    if (m_dropped.count(chunk) != 0)
        return;
    std::int64_t& known = m_points.try_emplace(chunk, -1).first->second;
    if (known < 0)
        known = shown;
}

void zvkAviSeekPoints::Drop(std::int32_t chunk)
{
    m_points.erase(chunk);
    m_dropped.insert(chunk);
}

#include "media/avi_frame_lookup.h"

#include <algorithm>

namespace {

bool inside(const std::vector<std::int32_t>& links, std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < links.size();
}

// Follows the links from index to a frame that links to itself, or past an
// end; every link passed is shortened on the way (path halving), which keeps
// later searches short.
std::int32_t follow(std::vector<std::int32_t>& links, std::int32_t index)
{
    while (inside(links, index) && links[static_cast<std::size_t>(index)] != index) {
        std::int32_t& link = links[static_cast<std::size_t>(index)];
        if (inside(links, link))
            link = links[static_cast<std::size_t>(link)];
        index = link;
    }
    return index;
}

} // namespace

void zvkAviFrameLookup::Clear()
{
    m_below = {};
    m_above = {};
}

std::int32_t zvkAviFrameLookup::AtOrBefore(std::int32_t index)
{
    const std::int32_t count = static_cast<std::int32_t>(m_below.size());
    return std::max(follow(m_below, std::min(index, count - 1)), -1);
}

std::int32_t zvkAviFrameLookup::AtOrAfter(std::int32_t index)
{
    const std::int32_t found = follow(m_above, std::max(index, 0));
    return inside(m_above, found) ? found : -1;
}

void zvkAviFrameLookup::MarkUnreadable(std::int32_t index)
{
    if (!inside(m_below, index))
        return;
    m_below[static_cast<std::size_t>(index)] = index - 1;
    m_above[static_cast<std::size_t>(index)] = index + 1;
}

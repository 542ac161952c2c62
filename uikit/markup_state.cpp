/*
 * Keeps the newest saved state at the deque's back, where Push, Pop and Peek work, and drops the
 * oldest from the front.
 */
#include "uikit/markup_state.h"

void zvkMarkupStateStack::Push(const zvkMarkupFontState& state)
{
    if (m_entries.size() == Capacity)
        m_entries.pop_front();
    m_entries.push_back(state);
}

std::optional<zvkMarkupFontState> zvkMarkupStateStack::Pop()
{
    if (m_entries.empty())
        return std::nullopt;
    zvkMarkupFontState top = m_entries.back();
    m_entries.pop_back();
    return top;
}

const zvkMarkupFontState* zvkMarkupStateStack::Peek(std::size_t depth) const
{
    if (depth >= m_entries.size())
        return nullptr;
    // With three entries, depth 0 reads index 2 and depth 2 reads index 0.
    return &m_entries[m_entries.size() - 1 - depth];
}

/*
 * Scales raw 32-bit engine outputs into a range; each call uses up one.
 */
#include "tools/synthetic_stills/still_random.h"

std::uint32_t StillRandom::Below(std::uint32_t count)
{
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_engine()) * count) >> 32);
}

double StillRandom::Unit()
{
    return m_engine() / 4294967296.0;
}

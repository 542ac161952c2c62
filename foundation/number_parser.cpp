#include "foundation/number_parser.h"

#include <algorithm>
#include <limits>

namespace {

bool isBase(int base)
{
    return base >= 2 && base <= 16;
}

bool inRange(char c, char first, int count)
{
    return c >= first && c < first + count;
}

} // namespace

bool zvkNumberParser::IsDigit(char c, int base)
{
    if (!isBase(base))
        return false;
    if (inRange(c, '0', std::min(base, 10)))
        return true;
    return base > 10 && (inRange(c, 'a', base - 10) || inRange(c, 'A', base - 10));
}

unsigned zvkNumberParser::DigitValue(char c, int /*base*/)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned>(c - 'a' + 10);
    return static_cast<unsigned>(c - 'A' + 10);
}

bool zvkNumberParser::ParseUnsigned(std::string_view text, std::uint32_t* value, std::size_t start, bool acceptPartial,
                                    int base)
{
    m_stopPosition.reset();
    m_flags = 0;
    if (!isBase(base))
        return false;
    if (start >= text.size()) {
        m_flags |= Empty;
        return false;
    }

    constexpr std::uint32_t maximum = std::numeric_limits<std::uint32_t>::max();
    const std::uint32_t limit = maximum / static_cast<std::uint32_t>(base);
    std::uint32_t number = 0;
    std::size_t digits = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (!IsDigit(c, base)) {
            m_stopPosition = i;
            break;
        }
        // After an overflow the scan goes on only to find the stop position.
        if (m_flags & Overflow)
            continue;
        const std::uint32_t digit = DigitValue(c, base);
        if (number > limit) {
            m_flags |= Overflow;
            continue;
        }
        number *= static_cast<std::uint32_t>(base);
        if (number > maximum - digit) {
            m_flags |= Overflow;
            continue;
        }
        number += digit;
        ++digits;
    }

    if ((m_flags & Overflow) && !m_stopPosition)
        number = maximum;
    const bool complete = digits > 0 && !m_stopPosition;
    if (complete)
        m_flags |= Complete;
    if (value != nullptr && (complete || (acceptPartial && digits > 0 && m_stopPosition))) {
        *value = number;
        m_flags |= ValueStored;
    }
    return complete;
}

bool zvkNumberParser::ParseSigned(std::string_view text, std::int32_t* value, std::size_t start, bool acceptPartial,
                                  int base)
{
    m_stopPosition.reset();
    m_flags = 0;
    if (!isBase(base))
        return false;
    if (start >= text.size()) {
        m_flags |= Empty;
        return false;
    }

    const bool negative = text[start] == '-';
    std::size_t first = start;
    if (negative || text[start] == '+')
        ++first;
    // Negative numbers are built downwards, so that the smallest value, which
    // has no positive counterpart, can be reached.
    const std::int64_t limit = negative ? std::numeric_limits<std::int32_t>::min()
                                        : std::numeric_limits<std::int32_t>::max();
    const unsigned overflow = negative ? OverflowBelow : Overflow;
    std::int64_t number = 0;
    std::size_t digits = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const char c = text[i];
        if (!IsDigit(c, base)) {
            m_stopPosition = i;
            break;
        }
        if (m_flags & overflow)
            continue;
        const std::int64_t digit = DigitValue(c, base);
        const std::int64_t next = number * base + (negative ? -digit : digit);
        if (negative ? next < limit : next > limit) {
            m_flags |= overflow;
            continue;
        }
        number = next;
        ++digits;
    }

    if (digits == 0 && !m_stopPosition)
        m_stopPosition = text.size() - 1;
    if ((m_flags & overflow) && !m_stopPosition)
        number = limit;
    const bool complete = digits > 0 && !m_stopPosition;
    if (complete)
        m_flags |= Complete;
    if (value != nullptr && (complete || (acceptPartial && digits > 0 && m_stopPosition))) {
        *value = static_cast<std::int32_t>(number);
        m_flags |= ValueStored;
    }
    return complete;
}

bool zvkParseUnsigned(std::string_view text, std::uint32_t& value, int base)
{
    zvkNumberParser parser;
    return parser.ParseUnsigned(text, &value, 0, false, base);
}

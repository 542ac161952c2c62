/*
 * Reads digits into a 64-bit number, so that a step past a 32-bit limit is noticed before it is
 * kept. Each Parse method clears the last reading through startReading, lets scanDigits run to the
 * first character that is no digit or to the end, and stores a result only when there is one and
 * value is not null. The return value is the Complete flag, so a stored partial number still
 * returns false.
 */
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
    // Base 12, for example, accepts "a" and "b" in either case besides the ten decimal digits.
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

bool zvkNumberParser::startReading(std::string_view text, std::size_t start, int base)
{
    m_stopPosition.reset();
    m_flags = 0;
    // A base outside 2 to 16 leaves neither a flag nor a stop position, unlike a text without
    // digits, which sets one of them.
    if (!isBase(base))
        return false;
    if (start >= text.size()) {
        m_flags |= Empty;
        return false;
    }
    return true;
}

std::optional<std::int64_t> zvkNumberParser::scanDigits(std::string_view text, std::size_t first, int base,
                                                        std::int64_t limit, unsigned overflowFlag, bool acceptPartial,
                                                        bool keepProduct)
{
    const bool downwards = limit < 0;
    std::int64_t number = 0;
    std::size_t digits = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const char c = text[i];
        if (!IsDigit(c, base)) {
            m_stopPosition = i;
            break;
        }
        // After an overflow the scan goes on only to find the stop position.
        if (m_flags & overflowFlag)
            continue;
        const std::int64_t digit = DigitValue(c, base);
        // The number is within 32 bits here and the base is at most 16, so neither the product nor
        // the sum can overflow 64 bits.
        const std::int64_t product = number * base;
        const std::int64_t next = product + (downwards ? -digit : digit);
        if (downwards ? next < limit : next > limit) {
            m_flags |= overflowFlag;
            // For "4294967299x" the last digit overflows but the product 4294967290 fits, so a
            // partial unsigned reading stores 4294967290.
            if (keepProduct && product <= limit)
                number = product;
            continue;
        }
        number = next;
        ++digits;
    }

    // A lone sign stops at its own position.
    if (digits == 0 && !m_stopPosition)
        m_stopPosition = text.size() - 1;
    // Digits that overflow and fill the rest count as complete: "4294967296" sets both Complete
    // and Overflow, so only the flags tell it from a number that fits.
    if ((m_flags & overflowFlag) && !m_stopPosition)
        number = limit;
    const bool complete = digits > 0 && !m_stopPosition;
    if (complete)
        m_flags |= Complete;
    // "12x" gives 12 with acceptPartial and nothing without it; a text with no digit gives nothing
    // in both cases.
    if (!complete && !(acceptPartial && digits > 0 && m_stopPosition))
        return std::nullopt;
    return number;
}

bool zvkNumberParser::ParseUnsigned(std::string_view text, std::uint32_t* value, std::size_t start, bool acceptPartial,
                                    int base)
{
    if (!startReading(text, start, base))
        return false;
    const auto number = scanDigits(text, start, base, std::numeric_limits<std::uint32_t>::max(), Overflow,
                                   acceptPartial, true);
    if (number && value != nullptr) {
        *value = static_cast<std::uint32_t>(*number);
        m_flags |= ValueStored;
    }
    return (m_flags & Complete) != 0;
}

bool zvkNumberParser::ParseSigned(std::string_view text, std::int32_t* value, std::size_t start, bool acceptPartial,
                                  int base)
{
    if (!startReading(text, start, base))
        return false;
    const bool negative = text[start] == '-';
    const std::size_t first = negative || text[start] == '+' ? start + 1 : start;
    // Counting down reaches -2147483648 exactly: -214748364 * 10 - 8 equals the limit and is not
    // below it.
    const auto number = negative
        ? scanDigits(text, first, base, std::numeric_limits<std::int32_t>::min(), OverflowBelow, acceptPartial, false)
        : scanDigits(text, first, base, std::numeric_limits<std::int32_t>::max(), Overflow, acceptPartial, false);
    if (number && value != nullptr) {
        *value = static_cast<std::int32_t>(*number);
        m_flags |= ValueStored;
    }
    return (m_flags & Complete) != 0;
}

// As in ParseUnsigned, an overflowing text succeeds: "4294967296" returns true and stores
// 4294967295.
bool zvkParseUnsigned(std::string_view text, std::uint32_t& value, int base)
{
    zvkNumberParser parser;
    return parser.ParseUnsigned(text, &value, 0, false, base);
}

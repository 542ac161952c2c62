#pragma once
// Signed and unsigned 32-bit numbers in bases 2 to 16, with a record of where
// and how the reading stopped.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

class zvkNumberParser {
public:
    enum Flags : unsigned {
        Complete = 0x01, // the whole rest of the text was a number
        Empty = 0x02,    // the start was at or beyond the end of the text
        ValueStored = 0x04,
        Overflow = 0x08,      // above the largest value
        OverflowBelow = 0x10, // below the smallest (signed numbers only)
    };

    static bool IsDigit(char c, int base);
    // Only for characters that IsDigit accepts.
    static unsigned DigitValue(char c, int base);

    // Reads the number at start. True only when the rest of the text is one
    // whole number; a number too large for 32 bits that fills the rest reads
    // as 4294967295. With acceptPartial, digits followed by other characters
    // are stored in value too (the result stays false). value may be null.
    bool ParseUnsigned(std::string_view text, std::uint32_t* value, std::size_t start, bool acceptPartial, int base);
    // The same for a signed number with an optional '+' or '-' in front; a
    // number out of range that fills the rest reads as the nearer limit. A
    // lone sign stops at its own position.
    bool ParseSigned(std::string_view text, std::int32_t* value, std::size_t start, bool acceptPartial, int base);

    // Index of the first character that is no digit; none when the text
    // ran out first.
    std::optional<std::size_t> GetStopPosition() const { return m_stopPosition; }
    unsigned GetFlags() const { return m_flags; }

private:
    // Forgets the last reading; whether there is a number to read at start.
    bool startReading(std::string_view text, std::size_t start, int base);
    // Reads the digits from first on towards limit: downwards when limit is
    // negative, so that the smallest value, which has no positive
    // counterpart, can be reached. Sets the stop position and the flags but
    // ValueStored; the value to store (limit after an overflow that fills the
    // rest), or none. With keepProduct a digit that overflows leaves the
    // number multiplied by the base when that product still fits, as an
    // unsigned number is read.
    std::optional<std::int64_t> scanDigits(std::string_view text, std::size_t first, int base, std::int64_t limit,
                                           unsigned overflowFlag, bool acceptPartial, bool keepProduct);

    std::optional<std::size_t> m_stopPosition;
    unsigned m_flags = 0;
};

// The whole text as one unsigned number; value is changed only on success.
bool zvkParseUnsigned(std::string_view text, std::uint32_t& value, int base);

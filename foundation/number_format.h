#pragma once
// Text form of integers with radix, grouping, padding and placement in a
// field, as numbered lists, read-outs and the overlays' texts show them.
#include <cstdint>
#include <string>

enum class zvkAlignment { Left = 0, Right = 1, Centre = 2 };

struct zvkNumberLayout {
    unsigned radix = 10;    // 2 to 16; any other radix writes "#" digits
    unsigned groupSize = 0; // digits between separators; 0 for none
    char groupSeparator = ' ';
    unsigned width = 0;       // minimum number of characters
    bool zeroPadding = false; // zeros in front up to the width
    bool plusSign = false;    // "+" before values other than zero
    bool lowerCase = false;   // digits above 9 as "a".."f"
    char fill = ' ';          // fills the field up to the width
    zvkAlignment alignment = zvkAlignment::Right;
};

std::string zvkFormatUnsigned(std::uint32_t value, const zvkNumberLayout& layout);

// The same as one record of 32-bit fields, signed or unsigned. The digits of
// a negative value are those of its magnitude; its "-" sign, like the "+" of
// PlusSign, is the most significant character.
template <typename Value>
struct zvkNumberFormatOf {
    static constexpr std::uint32_t ZeroPadding = 1;
    static constexpr std::uint32_t PlusSign = 2;
    static constexpr std::uint32_t LowerCase = 4;

    Value value = 0;
    std::int32_t alignment = 0; // 0 left, 1 right, 2 centre
    std::uint32_t minimumWidth = 0;
    std::uint8_t radix = 10; // 0 and 1 write one "#", above 16 "#" per digit
    std::uint8_t groupSize = 0;
    std::uint32_t flags = 0;
    char fill = ' ';
    char groupSeparator = ' ';

    std::string Format() const;
};

using zvkNumberFormat = zvkNumberFormatOf<std::int32_t>;
using zvkUnsignedNumberFormat = zvkNumberFormatOf<std::uint32_t>;

template <>
std::string zvkNumberFormatOf<std::int32_t>::Format() const;
template <>
std::string zvkNumberFormatOf<std::uint32_t>::Format() const;

#pragma once
// Text form of unsigned integers with radix, grouping, padding and placement
// in a field, as numbered lists and read-outs show them.
#include <cstdint>
#include <string>

enum class zvkAlignment { Left = 0, Right = 1, Centre = 2 };

struct zvkNumberLayout {
    unsigned radix = 10;       // 2 to 16; any other radix writes "#" digits
    unsigned groupSize = 0;    // digits between separators; 0 for none
    char groupSeparator = ' ';
    unsigned width = 0;        // minimum number of characters
    bool zeroPadding = false;  // zeros in front up to the width
    bool plusSign = false;     // "+" before values other than zero
    bool lowerCase = false;    // digits above 9 as "a".."f"
    char fill = ' ';           // fills the field up to the width
    zvkAlignment alignment = zvkAlignment::Right;
};

std::string zvkFormatUnsigned(std::uint32_t value, const zvkNumberLayout& layout);

#include "views/decimal_text.h"

#include <array>
#include <charconv>

std::string zvkDecimalText(double value, int decimals)
{
    // Room for the largest double written out in full.
    std::array<char, 512> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed,
                                      decimals);
    if (result.ec != std::errc())
        return {};
    return std::string(digits.data(), result.ptr);
}

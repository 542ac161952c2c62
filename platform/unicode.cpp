/*
 * Decodes UTF-8 one character at a time, rejecting malformed bytes, and encodes code points to
 * UTF-8 or UTF-16. The append functions check nothing, so callers must pass valid code points,
 * such as those decodeUtf8 accepted.
 */
#include "platform/unicode.h"

std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& c)
{
    // i must be below text.size(). On a result of 0, c may be untouched or hold a half-built
    // value.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra;
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else
        return 0;
    if (i + extra >= text.size())
        return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        // For C3 A9 the lead leaves 3; shifted by 6 and joined with 0x29 it gives U+00E9.
        c = (c << 6) | (b & 0x3F);
    }
    // Indexed by extra: the least value that needs that many continuation bytes. C0 80 decodes to
    // 0, below 0x80, and is refused.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return extra + 1;
}

std::size_t utf8StepLength(std::string_view text, std::size_t i)
{
    char32_t ignored;
    const std::size_t length = decodeUtf8(text, i, ignored);
    return length == 0 ? 1 : length;
}

void appendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf16(char32_t c, std::u16string& out)
{
    if (c >= 0x10000) {
        // U+1F600 becomes 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give D83D DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
        out += static_cast<char16_t>(c);
    }
}

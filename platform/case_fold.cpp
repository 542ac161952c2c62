#include "platform/case_fold.h"

#include <cstdint>

namespace {

char32_t foldCodePoint(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20; // Latin-1 letters, not the multiplication sign
    // Latin Extended-A: upper and lower case alternate, upper first, except
    // in the two runs where the lower case comes first.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c + 1 : c;
    if (c == 0x178) return 0xFF;
    if (c >= 0x218 && c <= 0x21B) return c | 1; // Romanian comma-below letters
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

// Decodes one UTF-8 sequence at text[i]; on a malformed sequence gives
// nothing and the caller copies the single byte.
bool decode(std::string_view text, std::size_t i, char32_t& c, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) { c = lead; length = 1; return true; }
    std::size_t extra;
    if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07; }
    else return false;
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return false;
        c = (c << 6) | (b & 0x3F);
    }
    length = extra + 1;
    return true;
}

void encode(char32_t c, std::string& out)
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

} // namespace

std::string foldCase(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c;
        std::size_t length;
        if (!decode(utf8, i, c, length)) {
            out += utf8[i++];
            continue;
        }
        const char32_t folded = foldCodePoint(c);
        if (folded == c)
            out.append(utf8.substr(i, length)); // keeps even overlong forms byte for byte
        else
            encode(folded, out);
        i += length;
    }
    return out;
}

bool equalsFolded(std::string_view a, std::string_view b)
{
    return foldCase(a) == foldCase(b);
}

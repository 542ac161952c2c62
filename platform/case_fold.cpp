#include "platform/case_fold.h"

#include "platform/unicode.h"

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

} // namespace

std::string foldCase(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c;
        const std::size_t length = decodeUtf8(utf8, i, c);
        if (length == 0) {
            out += utf8[i++];
            continue;
        }
        const char32_t folded = foldCodePoint(c);
        if (folded == c)
            out.append(utf8.substr(i, length));
        else
            appendUtf8(folded, out);
        i += length;
    }
    return out;
}

bool equalsFolded(std::string_view a, std::string_view b)
{
    return foldCase(a) == foldCase(b);
}

#include "platform/case_fold.h"

#include "platform/unicode.h"

namespace {

// The Greek and Coptic block (U+0370 to U+03FF) by the simple case folding of
// Unicode: accented capitals, the final sigma and the letter-like symbols
// fold too, so that "ς", "σ" and "Σ" match.
// clang-format off
char32_t foldGreek(char32_t c)
{
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    // Capital and small alternate, capital first.
    if (c == 0x370 || c == 0x372 || c == 0x376 || (c >= 0x3D8 && c <= 0x3EE && c % 2 == 0) || c == 0x3F7
        || c == 0x3FA)
        return c + 1;
    switch (c) {
    case 0x37F: return 0x3F3;
    case 0x386: return 0x3AC;
    case 0x38C: return 0x3CC;
    case 0x3C2: return 0x3C3; // final sigma
    case 0x3CF: return 0x3D7;
    case 0x3D0: return 0x3B2;
    case 0x3D1: return 0x3B8;
    case 0x3D5: return 0x3C6;
    case 0x3D6: return 0x3C0;
    case 0x3F0: return 0x3BA;
    case 0x3F1: return 0x3C1;
    case 0x3F4: return 0x3B8;
    case 0x3F5: return 0x3B5;
    case 0x3F9: return 0x3F2;
    case 0x3FD: return 0x37B;
    case 0x3FE: return 0x37C;
    case 0x3FF: return 0x37D;
    default: return c;
    }
}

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
    if (c >= 0x370 && c <= 0x3FF) return foldGreek(c);
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

} // namespace
// clang-format on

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

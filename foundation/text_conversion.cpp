/*
 * Converts between UTF-16 and UTF-8 and formats printf arguments into a string. The pointer forms
 * settle null and the length, then pass a view to the view forms, which do the work. Faulty input
 * does not stop a conversion: it leaves a replacement character and the scan goes on.
 */
#include "foundation/text_conversion.h"

#include "platform/unicode.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

} // namespace

std::string zvkWideToNarrow(std::u16string_view text)
{
    // Most texts are ASCII throughout: their leading ASCII part is copied
    // unit by unit into its room at once.
    const std::size_t ascii = static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(), [](char16_t unit) { return unit >= 0x80; }) - text.begin());
    std::string out(ascii, '\0');
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(ascii), out.begin());
    if (ascii == text.size())
        return out;
    // Only a starting estimate; the string still grows when characters need more bytes.
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t i = ascii; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // The bound on i + 1 comes first, so a high surrogate at the very end is not paired with a
        // unit past the text.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = replacementCharacter;
        }
        appendUtf8(c, out);
    }
    return out;
}

std::string zvkWideToNarrow(const char16_t* text, std::ptrdiff_t length)
{
    if (!text)
        return {};
    return length < 0 ? zvkWideToNarrow(std::u16string_view(text))
                      : zvkWideToNarrow(std::u16string_view(text, static_cast<std::size_t>(length)));
}

std::u16string zvkNarrowToWide(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c;
        const std::size_t consumed = decodeUtf8(text, i, c);
        if (consumed == 0) {
            appendUtf16(replacementCharacter, out);
            // Stepping a single byte keeps the loop moving and lets decoding resume at the next
            // byte, which may start a good character.
            ++i;
        } else {
            appendUtf16(c, out);
            i += consumed;
        }
    }
    return out;
}

std::u16string zvkNarrowToWide(const char* text, std::ptrdiff_t length)
{
    if (!text)
        return {};
    return length < 0 ? zvkNarrowToWide(std::string_view(text))
                      : zvkNarrowToWide(std::string_view(text, static_cast<std::size_t>(length)));
}

std::string zvkFormatV(const char* format, va_list arguments)
{
    va_list measuring;
    // The measuring pass uses up its argument list, so it works on a copy and leaves the original
    // for the real pass.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // Covers both an empty result and a negative return for a formatting error.
    if (length <= 0)
        return {};
    // One more than the length, for the terminator that vsnprintf writes.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

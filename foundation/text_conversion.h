#pragma once
// Conversion between UTF-16 (dictionaries, variant and frame strings) and the
// program's narrow text (UTF-8), and printf formatting into a text.
#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

// Marks "the whole text up to its terminator" in place of a length.
inline constexpr std::ptrdiff_t zvkNoLength = -1;

// UTF-16 to narrow text. Units that form no character (unpaired surrogates)
// become U+FFFD. Conversion stops at an embedded NUL only when no length is
// given.
std::string zvkWideToNarrow(const char16_t* text, std::ptrdiff_t length = zvkNoLength);
std::string zvkWideToNarrow(std::u16string_view text);

// Narrow text to UTF-16. Bytes that form no UTF-8 character become U+FFFD.
std::u16string zvkNarrowToWide(const char* text, std::ptrdiff_t length = zvkNoLength);
std::u16string zvkNarrowToWide(std::string_view text);

// printf into a text of any length.
std::string zvkFormatV(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));

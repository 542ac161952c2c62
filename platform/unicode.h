#pragma once
// The UTF-8 and UTF-16 encodings of single characters, shared by every place
// that converts or folds text.
#include <cstddef>
#include <string>
#include <string_view>

// The length of the UTF-8 character at text[i], with its code point in c; 0
// when the bytes there form no character (cut off, stray continuation byte,
// overlong form, surrogate, beyond U+10FFFF).
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& c);

// The bytes to step over at text[i]: the character there, or one byte where
// none starts.
std::size_t utf8StepLength(std::string_view text, std::size_t i);

void appendUtf8(char32_t c, std::string& out);
void appendUtf16(char32_t c, std::u16string& out);

#pragma once
// Case folding of names (registry keys and values, resource names, file
// extensions) that does not depend on the C library's locale.
#include <string>
#include <string_view>

// The UTF-8 text with every letter of the Latin, Greek and Cyrillic alphabets
// turned to lower case (in the Greek and Coptic block also the final sigma
// and the letter-like symbols, which fold to their letters). Other
// characters, and bytes that are no valid UTF-8, are kept as they are.
std::string foldCase(std::string_view utf8);

// Whether two UTF-8 texts are equal after folding.
bool equalsFolded(std::string_view a, std::string_view b);

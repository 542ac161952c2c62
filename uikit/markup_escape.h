#pragma once
// Outside text (paths, subject and file names) that goes into markup: each
// '~' becomes U+223C, which looks alike but starts no code.
#include <string>
#include <string_view>

std::string zvkMarkupEscape(std::string_view text);

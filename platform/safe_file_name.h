#pragma once
#include <string>
#include <string_view>

// The only way a name from outside (a program name, a peer's name) becomes a
// file name: letters, digits, ".", "_" and "-" are kept, every other byte
// becomes "_", the kept part is cut to 64 bytes, and "-" with a short hash
// of the whole name follows, so that different names stay different.
std::string safeFileName(std::string_view name);

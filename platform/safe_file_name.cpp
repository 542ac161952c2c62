/*
 * Turns any byte string into one file name of at most 73 bytes: up to 64 kept or replaced bytes,
 * then a dash and eight hex digits.
 */
#include "platform/safe_file_name.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr std::size_t keptLength = 64;

bool isKept(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
        c == '-';
}

// FNV-1a: stable across builds and machines, which the names must be.
std::uint32_t hashOf(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

std::string safeFileName(std::string_view name)
{
    std::string safe;
    for (char c : name.substr(0, keptLength))
        safe += isKept(c) ? c : '_';
    char hash[16];
    // The hash takes the uncut name with its original bytes, which tells a/b from a_b.
    std::snprintf(hash, sizeof hash, "-%08x", static_cast<unsigned>(hashOf(name)));
    return safe + hash;
}

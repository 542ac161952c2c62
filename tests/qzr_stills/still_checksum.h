#pragma once
#include <cstdint>
#include <vector>

// 64-bit FNV-1a: a fixed number for fixed bytes on every machine.
inline std::uint64_t Fnv1a64(const std::vector<std::uint8_t>& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

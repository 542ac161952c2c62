#pragma once
// A registry value as stored: its type and its bytes, kept exactly.
#include <cstdint>
#include <vector>

// The type numbers of the system the settings come from.
enum class RegistryType : std::int32_t { String = 1, Binary = 3, Dword = 4 };

struct RegistryData {
    RegistryType type = RegistryType::Binary;
    std::vector<std::uint8_t> bytes;

    bool operator==(const RegistryData&) const = default;
};

#pragma once
// Whole files as bytes, for tests that make fixtures or check what was written.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline void writeFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

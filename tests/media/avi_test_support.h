#pragma once
// Small helpers of the video reader's tests.
#include "media/avi_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

inline std::string writeVideo(const TempDir& dir, const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = dir / name;
    writeFileBytes(path, bytes);
    return path.string();
}

// The frame's bytes from offset on.
inline std::string frameBytesFrom(const zvkAVIFrame& frame, std::size_t offset)
{
    if (frame.IsEmpty() || offset > frame.GetSize())
        return {};
    return std::string(reinterpret_cast<const char*>(frame.GetData()) + offset, frame.GetSize() - offset);
}

// How many descriptors of this process have the file open.
inline int openCount(const std::string& file)
{
    const std::filesystem::path target = std::filesystem::canonical(file);
    int count = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) == target && !error)
            ++count;
    }
    return count;
}

// Read calls made by this process so far.
inline std::uint64_t readCalls()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uint64_t value = 0;
    while (io >> name >> value) {
        if (name == "syscr:")
            return value;
    }
    ADD_FAILURE() << "no read count in /proc/self/io";
    return 0;
}

// Read calls that work makes, not counting those of the counting itself.
template <typename Work>
inline std::uint64_t readCallsOf(Work work)
{
    const std::uint64_t first = readCalls();
    const std::uint64_t counting = readCalls() - first;
    const std::uint64_t before = readCalls();
    work();
    return readCalls() - before - counting;
}

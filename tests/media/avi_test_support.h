#pragma once
// Small helpers of the video reader's tests.
#include "media/avi_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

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

#pragma once
// What the frame file fuzz targets share: each input is written to a file of
// its own folder (the loader reads files), and a frame that loads is read
// whole, as a caller would.
#include "foundation/frame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace frame_fuzz {

inline std::string& inputFolder()
{
    static std::string folder;
    return folder;
}

inline void removeInputFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(inputFolder(), ignored);
}

// The path that every input is written to.
inline const std::string& inputPath()
{
    static const std::string path = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "frame-fuzz-XXXXXX").string();
        if (!mkdtemp(folder.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        inputFolder() = folder;
        std::atexit(removeInputFolder);
        return folder + "/input";
    }();
    return path;
}

// Reads the slots of the tree, as a caller would. Frames read from one text
// group share it, so that a small file can make a tree of very many slots:
// the walk stops after a fixed number of them.
inline void walk(const zvkFrame& frame, long& slotsLeft)
{
    for (std::uint32_t i = 0; i < frame.GetSlotCount() && slotsLeft > 0; ++i, --slotsLeft) {
        const zvkSlotPath path(static_cast<std::int32_t>(i));
        frame.GetSlotName(path);
        frame.GetLabel(path);
        const zvkVariant& value = frame.GetValue(path);
        value.ToText();
        value.ToString("");
        walk(frame.GetFrame(path), slotsLeft);
    }
}

// Loads the bytes as a frame file of the type and reads what loaded.
inline void load(const std::uint8_t* data, std::size_t size, std::int32_t fileType)
{
    std::FILE* file = std::fopen(inputPath().c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();
    zvkFrame frame("Fuzz");
    frame.SetLoadProgress([](std::int32_t, std::int32_t) { return true; });
    long slotsLeft = 100000;
    if (frame.LoadFromFile(inputPath(), fileType))
        walk(frame, slotsLeft);
}

} // namespace frame_fuzz

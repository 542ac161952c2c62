// libFuzzer target: any bytes loaded as a binary frame file must load or fail
// cleanly, and a frame that loads must be readable whole.
#include "foundation/frame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string inputFolder;
std::string inputPath;

void removeInputFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(inputFolder, ignored);
}

void walk(const zvkFrame& frame)
{
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i) {
        const zvkSlotPath path(static_cast<std::int32_t>(i));
        frame.GetSlotName(path);
        frame.GetLabel(path);
        const zvkVariant& value = frame.GetValue(path);
        value.ToText();
        value.ToString("");
        walk(frame.GetFrame(path));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The loader reads files, so each input is written to a file of its own
    // folder first.
    std::string folder = (std::filesystem::temp_directory_path() / "frame-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    inputFolder = folder;
    inputPath = folder + "/input.bin";
    std::atexit(removeInputFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(inputPath.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();
    zvkFrame frame("Fuzz");
    frame.SetLoadProgress([](std::int32_t, std::int32_t) { return true; });
    if (frame.LoadFromFile(inputPath, 1))
        walk(frame);
    return 0;
}

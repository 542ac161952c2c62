// libFuzzer target: any bytes read from disk as an image file (a BMP with the
// attributes trailer at its end) must load or fail cleanly, through the
// trailer reader alone and through the whole image; an image that loads is
// grey and whole.
#include "imaging/qzr_attributes.h"
#include "imaging/qzr_image.h"
#include "tests/fuzz/frame_fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdlib>

// The first image writes its display settings: into a registry of the run's
// own, never the user's.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string& input = frame_fuzz::inputPath();
    setenv("ROSTRIX_REGISTRY_DIR", input.substr(0, input.rfind('/')).c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = frame_fuzz::inputPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();

    zvkQZRAttributes attributes;
    attributes.ReadFromFile(path);

    zvkQZRImage image;
    if (!image.LoadFromFile(path))
        return 0;
    fuzzCheck(!image.IsEmpty());
    fuzzCheck(image.GetBitCount() == 8);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            image.GetIntensity(x, y, false);
    return 0;
}

// Writes the seed inputs of the image file fuzz target into the folder given
// as the only argument: stills with their trailer as the capture program
// writes them, and one without a trailer.
#include "tests/support/file_bytes.h"
#include "tools/synthetic_stills/still_file.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    StillDescription offCentre = StandardStill(21, 17);
    offCentre.centreOffsetX = 5;
    const std::pair<const char*, StillDescription> stills[] = {
        {"still_24x18.bmp", StandardStill(24, 18)},
        {"still_off_centre.bmp", offCentre},
    };
    for (const auto& [name, description] : stills) {
        const std::vector<std::uint8_t> bytes = StillFileBytes(GenerateStill(description), StandardAttributes());
        writeFileBytes(folder / name, std::string(bytes.begin(), bytes.end()));
    }
    const std::vector<std::uint8_t> dib = PackedDib(GenerateStill(StandardStill(12, 9)));
    writeFileBytes(folder / "dib_without_file_header", std::string(dib.begin(), dib.end()));
    return 0;
}

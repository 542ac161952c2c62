// Writes the seed inputs of the QZR image fuzz target into the folder given
// as the only argument: small generated stills with their glow, and a DIB of
// each other form the conversion knows.
#include "tests/imaging/bmp_test_writer.h"
#include "tests/support/file_bytes.h"
#include "tools/synthetic_stills/still_file.h"

#include <cstdio>
#include <filesystem>

// The target takes its filter, centering method and specified point from the input's length, so
// changing a seed's length also changes the settings it runs with: the 44 bytes of thirty_two_bits
// give a work radius of 44 % 7 = 2 and the point (-3, -6).
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    StillDescription offCentre = StandardStill(31, 23);
    offCentre.centreOffsetX = 9;
    const std::pair<const char*, StillDescription> stills[] = {
        {"still_40x30", StandardStill(40, 30)},
        {"still_off_centre", offCentre},
    };
    // PackedDib takes a generated still and is not the packedDib used below, which takes a
    // TestDib. The seeds carry no file header, because the target hands its bytes straight to
    // FromPackedDIB.
    for (const auto& [name, description] : stills) {
        const std::vector<std::uint8_t> dib = PackedDib(GenerateStill(description));
        writeFileBytes(folder / name, std::string(dib.begin(), dib.end()));
    }
    // Fields left out keep the TestDib defaults, so thirty_two_bits is a single pixel. Rows hold
    // packed pixels: the ten one-bit pixels of 0xB0 0x40 read 1011000001, and the last six bits
    // are unused. The i420 form puts its pixels in planes, which get no row padding.
    const std::pair<const char*, TestDib> forms[] = {
        {"one_bit",
         {.width = 10,
          .height = 2,
          .bitCount = 1,
          .colors = {{0, 0, 0}, {255, 255, 255}},
          .rows = {{0xB0, 0x40}, {0xFF, 0xC0}}}},
        {"four_bits",
         {.width = 3, .bitCount = 4, .colorsUsed = 16, .colors = patternColors(16), .rows = {{0x12, 0x30}}}},
        {"five_six_five",
         {.width = 2,
          .height = -2,
          .bitCount = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .rows = {{0x00, 0xF8, 0xFF, 0xFF}, {0x1F, 0x00, 0xFF, 0xFF}}}},
        {"twenty_four_bits",
         {.width = 3, .height = 2, .rows = {{1, 2, 3, 250, 250, 250, 7, 8, 9}, {200, 200, 200, 5, 4, 3, 2, 1, 0}}}},
        {"thirty_two_bits", {.bitCount = 32, .rows = {{0x40, 0x80, 0xFF, 0x00}}}},
        {"i420",
         {.width = 6, .height = 2, .bitCount = 12, .compression = 0x30323449, .planes = {0, 250, 250, 0,   9, 9, 0,
                                                                                         0, 250, 250, 250, 0, 1, 2,
                                                                                         3, 4,   5,   6,   7, 8}}},
        {"twelve_bits", {.width = 2, .bitCount = 12, .rows = {{0xFF, 0xFF, 0xFF}}}},
    };
    for (const auto& [name, dib] : forms)
        writeFileBytes(folder / name, packedDib(dib));
    return 0;
}

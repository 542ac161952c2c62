// Writes the seed inputs of the packed DIB fuzz target into the folder given
// as the only argument: valid DIBs of every accepted form, made by the test
// writer.
#include "tests/imaging/bmp_test_writer.h"
#include "tests/support/file_bytes.h"

#include <cstdio>
#include <filesystem>

// Turns a table of named picture descriptions into files: packedDib builds the bytes of each one,
// and they go to a file called after the entry. The exit code is 2 unless there is exactly one
// argument, and nothing is written in that case.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Rows list pixel bytes without the padding to four that a DIB row has: 10 pixels of 1 bit
    // take 2 bytes, 3 pixels of 24 bits take 9. A negative height means rows stored top down.
    // Fields left out keep the defaults of TestDib. The yv12 planes are 24 bytes because 6 pixels
    // padded to 8, times 2 rows, times 12 bits, make 192 bits.
    const std::vector<std::pair<const char*, TestDib>> seeds = {
        {"one_bit",
         {.width = 10, .height = 2, .bitCount = 1, .colors = patternColors(2), .rows = {{0xB0, 0x40}, {0xFF, 0xC0}}}},
        {"four_bits",
         {.width = 3, .bitCount = 4, .colorsUsed = 16, .colors = patternColors(16), .rows = {{0x12, 0x30}}}},
        {"eight_bits",
         {.width = 2, .height = 2, .bitCount = 8, .colors = patternColors(256), .rows = {{200, 5}, {1, 2}}}},
        {"short_table", {.width = 2, .bitCount = 8, .colorsUsed = 16, .colors = patternColors(16), .rows = {{15, 0}}}},
        {"sixteen_bits", {.width = 2, .bitCount = 16, .rows = {{0xFF, 0x7F, 0x1F, 0x00}}}},
        {"five_six_five",
         {.width = 1,
          .height = -2,
          .bitCount = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .rows = {{0x00, 0xF8}, {0x1F, 0x00}}}},
        {"twenty_four_bits",
         {.width = 3, .height = -2, .rows = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1}}}},
        {"thirty_two_bits",
         {.bitCount = 32, .compression = 3, .masks = {0xFF, 0xFF00, 0xFF0000}, .rows = {{0x40, 0x80, 0xFF, 0x00}}}},
        {"yv12",
         {.width = 6,
          .height = 2,
          .bitCount = 12,
          .compression = 0x32315659,
          .planes = std::vector<std::uint8_t>(24, 0x80)}},
    };
    // Names must differ, as each one becomes a file name in the same folder.
    for (const auto& [name, dib] : seeds)
        writeFileBytes(folder / (std::string(name) + ".dib"), packedDib(dib));
    return 0;
}

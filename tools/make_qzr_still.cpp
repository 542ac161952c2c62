// Writes a synthetic finger still (an 8-bit BMP with the attributes trailer)
// to a file, for looking at what the imaging tests and benchmarks work on.
#include "tools/synthetic_stills/still_file.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

bool parse(const char* text, long long low, long long high, long long& value)
{
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    // The whole text must be the number: "12x" stops at the x and fails, as does empty text. A
    // number outside low..high is already stored in value when this returns false.
    return error == std::errc() && stop == end && value >= low && value <= high;
}

int usage()
{
    std::fputs("usage: make_qzr_still FILE [WIDTH HEIGHT [SEED]]\n"
               "Writes a realistic synthetic finger still of the given size (default 320 x 240)\n"
               "as an 8-bit BMP file ending in the attributes trailer.\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // A width without a height (argc 3) is refused.
    if (argc != 2 && argc != 4 && argc != 5)
        return usage();
    long long width = 320, height = 240;
    if (argc >= 4 && (!parse(argv[2], 1, 16383, width) || !parse(argv[3], 1, 16383, height)))
        return usage();
    StillDescription description = StandardStill(static_cast<int>(width), static_cast<int>(height));
    // The seed passes through a wider type because parse works on long long and the upper limit,
    // 4294967295, needs all 32 unsigned bits. Without a SEED argument the standard seed comes back
    // unchanged.
    long long seed = description.seed;
    if (argc == 5 && !parse(argv[4], 0, 4294967295LL, seed))
        return usage();
    description.seed = static_cast<std::uint32_t>(seed);

    // A failure here exits with 1, which keeps it apart from the 2 of a wrong command line.
    try {
        const StillPicture picture = GenerateStill(description);
        if (!WriteStillFile(argv[1], picture, StandardAttributes())) {
            std::fprintf(stderr, "make_qzr_still: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_qzr_still: %s\n", error.what());
        return 1;
    }
    return 0;
}

// Writes the seed inputs of the sector file fuzz target into the folder given
// as the only argument: files made by the writer, and the other encodings
// and line forms the reader meets.
#include "imaging/qzr_sector_set.h"
#include "tests/support/file_bytes.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];

    zvkQZRSectorSet scheme;
    scheme.Append(zvkQZRSector(4.886921905584122, 5.497787143782138, "Right eye"));
    scheme.Append(zvkQZRSector(0.7853981633974483, 1.3962634015954636, "Левый глаз"));
    scheme.Append(zvkQZRSector(5.497787143782138, 0.7853981633974483, ""));
    zvkQZRSectorSet divided;
    divided.Divide(12, 1, 6.283185307179586);
    if (!scheme.SaveToTextFile((folder / "scheme.sec").string()) ||
        !divided.SaveToTextFile((folder / "divided.sec").string()))
        return 1;

    writeFileBytes(folder / "cp1251.sec", "10; 20; \xcf\xf0\xe0\xe2\xfb\xe9\r\n-30;20\n");
    writeFileBytes(folder / "utf8-mark.sec",
                   "\xef\xbb\xbf"
                   "1,5; 2.5; a ; b\r\n");
    writeFileBytes(folder / "utf16.sec",
                   std::string("\xff\xfe"
                               "1\0;\0 \0"
                               "2\0\r\0\n\0",
                               14));
    writeFileBytes(folder / "odd-lines.sec", "10 ;20\r\n1e400; 1\r\ninf; 2\r\n+7.; 0x10\r\r\n ; \n");
    return 0;
}

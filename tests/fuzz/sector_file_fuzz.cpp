// libFuzzer target: any bytes read as a sector file must load or fail
// cleanly, and every sector loaded must have finite angles and work in the
// operations of a set.
#include "foundation/language.h"
#include "imaging/qzr_sector_set.h"

#include <cmath>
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

void exercise(const zvkQZRSectorSet& set)
{
    for (std::uint32_t i = 0; i < set.GetCount(); ++i) {
        const zvkQZRSector& sector = set.GetSector(i);
        if (!std::isfinite(sector.start) || !std::isfinite(sector.end))
            std::abort();
        sector.GetWidth();
        sector.GetMidAngle();
        sector.Contains(sector.start);
    }
    for (const double angle : {0.0, 1.0, 3.0, 6.283185307179586, -1e300})
        set.FindSector(angle);
    zvkQZRSectorSet turned = set;
    turned.Rotate(1e10);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader takes a path, so each input is written to a file first.
    std::string folder = (std::filesystem::temp_directory_path() / "sector-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    inputFolder = folder;
    inputPath = folder + "/input.sec";
    std::atexit(removeInputFolder);

    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(inputPath.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();
    // Files that are not UTF-8 are read in the interface language's code
    // page: take turns between two of them.
    zvkSetLanguage(size % 2 == 0 ? zvkFindLanguage("Eng") : zvkFindLanguage("Rus"));
    zvkQZRSectorSet set;
    if (set.LoadFromTextFile(inputPath))
        exercise(set);
    return 0;
}

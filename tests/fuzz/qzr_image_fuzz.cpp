// libFuzzer target: any bytes taken as a packed DIB must leave the QZR image
// empty or give it grey pixels whose analysis, under any centering method,
// ends and agrees with itself, also after turning and a new centre; its
// parameters over sectors that share out the whole turn share out its glow.
#include "imaging/qzr_image.h"
#include "imaging/qzr_parameter_options.h"
#include "imaging/qzr_sector_map.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

namespace {

void checkAnalysis(const zvkQZRImage& image)
{
    const auto pixels = static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight());
    fuzzCheck(image.GetBitCount() == 8);
    fuzzCheck(image.GetLabelImage().empty() || image.GetLabelImage().size() == pixels);
    fuzzCheck(image.GetKeptFragments().size() <= zvkQZRImage::MostFragments);
    std::uint32_t glow = 0;
    for (const auto& fragment : image.GetKeptFragments())
        glow += fragment->pixelCount;
    fuzzCheck(glow == image.GetGlowPixelCount() || image.GetLabelImage().empty());
    // A pass ends with a centre, and isolines about it, unless the picture
    // is a single pixel or was left unprocessed.
    const bool centred = image.GetAttributes().GetCentre() != zvkPoint(-1, -1);
    const std::uint32_t rays = centred ? 4 * static_cast<std::uint32_t>(image.GetWidth()) : 0;
    fuzzCheck(image.GetMeanIsoline().GetEntryCount() == rays && image.GetNoiseIsoline().GetEntryCount() == rays);
    for (const auto* contour : {&image.GetInnerContour(), &image.GetOuterContour()})
        fuzzCheck(contour->empty() || contour->size() == 360);
    for (int y = -1; y <= image.GetHeight(); ++y) {
        for (int x = -1; x <= image.GetWidth(); ++x) {
            const bool inside = x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight();
            fuzzCheck(inside || image.GetIntensity(x, y, false) == 0);
        }
    }
}

void checkParameters(zvkQZRImage& image, std::size_t size)
{
    zvkQZRSectorSet sectors;
    sectors.Divide(static_cast<std::uint32_t>(size % 13), 0, 2 * std::numbers::pi);
    image.SetSectorSet(sectors);
    const zvkQZRSectorMap map(image.GetWidth(), image.GetHeight(), image.GetAttributes());
    zvkQZRParameterOptions options;
    options.SetEntropyType(static_cast<std::int32_t>(size / 3 % 2));
    fuzzCheck(image.ComputeSectorParameters(&map, options));
    fuzzCheck(image.GetSectorResults().size() == sectors.GetCount());
    fuzzCheck(image.GetResultFrame().GetSlotCount() == 11);
    std::uint64_t sectorGlow = 0;
    for (const zvkQZRSectorResult& result : image.GetSectorResults()) {
        fuzzCheck(result.resultFrame.GetSlotCount() == 11);
        fuzzCheck(result.fragmentLabels.GetCount() <= image.GetKeptFragments().size());
        sectorGlow += result.glowCount;
    }
    fuzzCheck(sectors.GetCount() == 0 || image.GetLabelImage().empty() || sectorGlow == image.GetGlowPixelCount());
}

} // namespace

// The first image writes its display settings: into a registry of the
// fuzzer's own, never the user's.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    static std::string folder = (std::filesystem::temp_directory_path() / "qzr-image-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return 1;
    setenv("ROSTRIX_REGISTRY_DIR", folder.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zvkQZRImage image;
    zvkQZRNoiseFilterParameters filter;
    filter.minimalFragmentArea = 2;
    filter.workRadius = size % 7;
    image.SetNoiseFilter(filter);
    // Every centering method, the specified point also off the picture.
    const int method = static_cast<int>(size / 2 % zvkQZRCenteringMethodCount);
    const int specified = static_cast<int>(size % 11) - 3;
    image.SetCenteringMethod({method, specified, 2 * specified});
    image.FromPackedDIB(data, size, size % 2 == 1);
    if (image.IsEmpty())
        return 0;
    checkAnalysis(image);
    image.Rotate180();
    image.SetCenter(image.GetWidth() / 2, image.GetHeight() / 2, 1);
    checkAnalysis(image);
    checkParameters(image, size);
    return 0;
}

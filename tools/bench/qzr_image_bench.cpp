// The QZR image: loading a still (and its two reads apart), the grey
// conversion, the processing pass and its steps, and turning and saving.
#include "tools/bench/analysis_stills.h"
#include "tools/bench/bench_stills.h"
#include "tools/bench/stages.h"

#include "imaging/dib_source.h"
#include "imaging/grey_conversion.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_parameter_options.h"
#include "tools/synthetic_stills/still_file.h"

#include <stdexcept>
#include <vector>

namespace {

// Throws when the load fails, so the stages that call it can use the image without checking it.
// They call it before their loops, which keeps the load out of their times.
zvkQZRImage loadedStill(const std::filesystem::path& path)
{
    zvkQZRImage image;
    if (!image.LoadFromFile(path.string()))
        throw std::runtime_error("cannot load " + path.string());
    return image;
}

zvkQZRImage loadedStill(const BenchSize& size)
{
    return loadedStill(BenchStillFile(size));
}

void loadFromFile(benchmark::State& state, const BenchSize& size)
{
    // Asking for the path before the loop makes sure that the file is already written, so its
    // creation is never timed. A single image takes all the loads, one over the other.
    const std::string path = BenchStillFile(size).string();
    zvkQZRImage image;
    for (auto _ : state)
        benchmark::DoNotOptimize(image.LoadFromFile(path));
}

void readBmp(benchmark::State& state, const BenchSize& size)
{
    const std::string path = BenchStillFile(size).string();
    zvkImage image;
    for (auto _ : state)
        benchmark::DoNotOptimize(image.LoadFromFile(path));
}

// Reads only the attributes from the same file that loadFromFile and readBmp use, so the three
// times can be set against each other for a given size.
void readTrailer(benchmark::State& state, const BenchSize& size)
{
    const std::string path = BenchStillFile(size).string();
    zvkQZRAttributes attributes;
    for (auto _ : state)
        benchmark::DoNotOptimize(attributes.ReadFromFile(path));
}

void convertToGrey(benchmark::State& state, const BenchSize& size)
{
    const std::vector<std::uint8_t> dib = PackedDib(BenchStill(size));
    zvkDibSource source;
    if (!zvkReadDibSource(dib, source))
        throw std::runtime_error("the still's DIB is refused");
    const StillDibLayout layout = DibLayout(size.width, size.height);
    // The buffer holds whole rows of stride bytes, and rows below only points into it, so it has
    // to outlive the loop. Both factors are widened before the multiplication, so the product is
    // not computed in int.
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(layout.stride) * static_cast<std::size_t>(size.height));
    const zvkGreyRows rows{bits.data(), static_cast<std::ptrdiff_t>(layout.stride)};
    for (auto _ : state) {
        zvkQZRImageHistogram histogram;
        // The conversion writes the grey rows that the count then reads, so the order is fixed.
        // The histogram is new in each iteration and carries nothing over from the one before.
        zvkConvertToGrey(source, dib, false, rows);
        zvkCountGreyLevels(rows.bits, rows.stride, size.width, size.height, histogram);
        benchmark::DoNotOptimize(histogram);
    }
}

void fromPackedDib(benchmark::State& state, const BenchSize& size)
{
    const std::vector<std::uint8_t> dib = PackedDib(BenchStill(size));
    // The image has already loaded this still, so even the first timed call replaces existing
    // contents and does not fill an empty image.
    zvkQZRImage image = loadedStill(size);
    for (auto _ : state)
        image.FromPackedDIB(dib.data(), dib.size(), false);
}

void brightnessCorrection(benchmark::State& state, const BenchSize& size)
{
    zvkQZRImage image = loadedStill(size);
    for (auto _ : state) {
        // The noise level is computed from the corrected histogram, so the correction comes first.
        // The time covers both steps.
        image.ApplyBrightnessCorrection();
        image.GetAttributes().GetNoiseFilter().ComputeNoiseLevel(image.GetCorrectedHistogram());
    }
}

// The pass as a load runs it: the program's centering method (the inner
// contour's middle) from an unset centre, three cycles.
void processWhole(benchmark::State& state, zvkQZRImage image)
{
    image.SetCenteringMethod(zvkQZRCenteringMethodParameters::GetProgramDefault());
    for (auto _ : state) {
        // Without this reset, the second and later iterations would start from the centre that the
        // previous one found, which is the case processCentreKept measures.
        image.GetAttributes().SetCentre(-1, -1, 0);
        image.Process(true);
    }
}

void processWholeStandard(benchmark::State& state, const BenchSize& size)
{
    processWhole(state, loadedStill(size));
}

void processWholeSpecked(benchmark::State& state, const BenchSize& size)
{
    // Takes the same road as the standard still but from the specked file, so the difference
    // between the two results comes from the picture alone.
    processWhole(state, loadedStill(SpeckedStillFile(size)));
}

// One full cycle about a centre already found.
void processCentreKept(benchmark::State& state, const BenchSize& size)
{
    zvkQZRImage image = loadedStill(size);
    for (auto _ : state)
        image.Process(true);
}

// The image is taken by value, so each run searches its own copy. The callers load it while
// building the argument, before timing starts.
void findFragments(benchmark::State& state, zvkQZRImage image)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(image.FindFragments());
}

void findFragmentsStandard(benchmark::State& state, const BenchSize& size)
{
    findFragments(state, loadedStill(size));
}

void findFragmentsSpecked(benchmark::State& state, const BenchSize& size)
{
    findFragments(state, loadedStill(SpeckedStillFile(size)));
}

// As in the pass, every computation walks the rays: an image keeps the rays
// it walked for as long as the glow and the centre stand, so the centre
// moves a pixel and back between computations.
void isolines(benchmark::State& state, const BenchSize& size)
{
    zvkQZRImage image = loadedStill(size);
    const zvkQZRParameterOptions options;
    const zvkQZRSectorSet noSectors;
    const zvkPoint centre = image.GetAttributes().GetCentre();
    // The image starts at centre, so the moved point has to come first. With a centre of (160,
    // 120) the iterations use (161, 120), (160, 120), (161, 120) and so on, and no computation
    // sees the same centre as the one before it.
    const zvkPoint centres[2] = {{centre.x + 1, centre.y}, centre};
    std::size_t next = 0;
    for (auto _ : state) {
        image.GetAttributes().SetCentre(centres[next], false);
        next = 1 - next;
        image.ComputeIsolines(nullptr, options, noSectors);
    }
}

void contours(benchmark::State& state, const BenchSize& size)
{
    zvkQZRImage image = loadedStill(size);
    std::vector<zvkPoint> inner;
    std::vector<zvkPoint> outer;
    for (auto _ : state) {
        // Both contours come from the mean isoline that the load left in the image; the member
        // pointer chooses which of its points are followed. The vectors live outside the loop and
        // are passed again in every iteration.
        image.BuildContour(inner, image.GetMeanIsoline(), &zvkQZRIsoline::GetInnerPoint);
        image.BuildContour(outer, image.GetMeanIsoline(), &zvkQZRIsoline::GetOuterPoint);
    }
}

void colouring(benchmark::State& state, const BenchSize& size)
{
    zvkQZRImage image = loadedStill(size);
    // ApplyColoring receives a bare pointer and cannot check the length, so the 4 x 256 = 1024
    // bytes have to be provided here. Allocating them once keeps the allocation out of the time.
    std::vector<std::uint8_t> table(4 * 256);
    for (auto _ : state) {
        image.ApplyColoring(table.data(), zvkQZRColoringTypeEnergyPalette);
        benchmark::DoNotOptimize(table.data());
    }
}

// The contour centre of the inner-contour method and the ellipse.
void ellipse(benchmark::State& state, const BenchSize& size)
{
    zvkQZRImage image = loadedStill(size);
    image.SetCenteringMethod(zvkQZRCenteringMethodParameters::GetProgramDefault());
    for (auto _ : state) {
        benchmark::DoNotOptimize(image.SetCenterFromContour(image.GetInnerContour()));
        image.FitEllipse();
    }
}

void rotate180(benchmark::State& state, const BenchSize& size)
{
    zvkQZRImage image = loadedStill(size);
    // Each iteration turns the result of the previous one, so after an even number of turns the
    // still is upright again.
    for (auto _ : state)
        image.Rotate180();
}

void rotate180Save(benchmark::State& state, const BenchSize& size)
{
    zvkQZRImage image = loadedStill(size);
    // The name is built on the still's own, for example still-320x240.bmp.turned.bmp, so saving
    // leaves the file that the other stages load untouched. It lies in the temporary folder and is
    // removed with it.
    const std::string path = BenchStillFile(size).string() + ".turned.bmp";
    for (auto _ : state) {
        // The time includes the turn; comparing it with the Rotate180 stage shows what the saving
        // adds.
        image.Rotate180();
        if (!image.zvkSaveImageFile(path))
            throw std::runtime_error("cannot save " + path);
    }
}

} // namespace

void RegisterQzrImageStages()
{
    // The common prefixes let a name filter select a group: ^Load picks the five loading stages
    // registered here.
    RegisterPerSize("LoadFromFile", loadFromFile);
    RegisterPerSize("LoadReadBmp", readBmp);
    RegisterPerSize("LoadReadTrailer", readTrailer);
    RegisterPerSize("LoadConvertToGrey", convertToGrey);
    RegisterPerSize("LoadFromPackedDIB", fromPackedDib);
    RegisterPerSize("ProcessBrightnessCorrection", brightnessCorrection);
    RegisterPerAnalysisSize("ProcessFindFragments", findFragmentsStandard);
    RegisterPerAnalysisSize("ProcessFindFragmentsSpecked", findFragmentsSpecked);
    RegisterPerAnalysisSize("ProcessIsolines", isolines);
    RegisterPerSize("ProcessContours", contours);
    RegisterPerSize("ProcessColouring", colouring);
    RegisterPerSize("ProcessEllipse", ellipse);
    RegisterPerSize("ProcessCentreKept", processCentreKept);
    RegisterPerAnalysisSize("ProcessWhole", processWholeStandard);
    RegisterPerAnalysisSize("ProcessWholeSpecked", processWholeSpecked);
    RegisterPerSize("Rotate180", rotate180);
    RegisterPerSize("Rotate180Save", rotate180Save);
}

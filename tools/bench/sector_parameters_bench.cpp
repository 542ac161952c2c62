// The eleven parameters of a processed still for the whole image and 40
// sectors from Divide: the sector map, the computation, and both together,
// with the default options and with the maximum-entropy search; and the
// fractal dimension of a whole-fan isoline alone, whose cost grows with the
// square of the picture's width, up to the widest picture there is.
#include "tools/bench/analysis_stills.h"
#include "tools/bench/bench_stills.h"
#include "tools/bench/stages.h"

#include "imaging/qzr_image.h"
#include "imaging/qzr_parameter_options.h"
#include "imaging/qzr_sector_map.h"

#include <numbers>
#include <random>
#include <stdexcept>

namespace {

// The still loaded and processed, with 40 even sectors round it.
zvkQZRImage stillWithSectors(const BenchSize& size)
{
    zvkQZRImage image;
    if (!image.LoadFromFile(BenchStillFile(size).string()))
        throw std::runtime_error("cannot load " + BenchStillFile(size).string());
    zvkQZRSectorSet sectors;
    sectors.Divide(40, 0, 2 * std::numbers::pi);
    image.SetSectorSet(sectors);
    return image;
}

zvkQZRParameterOptions searchOptions()
{
    zvkQZRParameterOptions options;
    options.SetEntropyType(zvkQZRParameterOptions::MaximumEntropySearch);
    return options;
}

void sectorMap(benchmark::State& state, const BenchSize& size)
{
    const zvkQZRImage image = stillWithSectors(size);
    for (auto _ : state) {
        zvkQZRSectorMap map(image.GetWidth(), image.GetHeight(), image.GetAttributes());
        benchmark::DoNotOptimize(map.GetCells().data());
    }
}

void compute(benchmark::State& state, const BenchSize& size, const zvkQZRParameterOptions& options)
{
    zvkQZRImage image = stillWithSectors(size);
    const zvkQZRSectorMap map(image.GetWidth(), image.GetHeight(), image.GetAttributes());
    for (auto _ : state)
        benchmark::DoNotOptimize(image.ComputeSectorParameters(&map, options));
}

// As the analysis panel asks for them: a map, then the parameters.
void mapAndCompute(benchmark::State& state, const BenchSize& size, const zvkQZRParameterOptions& options)
{
    zvkQZRImage image = stillWithSectors(size);
    for (auto _ : state) {
        const zvkQZRSectorMap map(image.GetWidth(), image.GetHeight(), image.GetAttributes());
        benchmark::DoNotOptimize(image.ComputeSectorParameters(&map, options));
    }
}

void computeDefault(benchmark::State& state, const BenchSize& size)
{
    compute(state, size, zvkQZRParameterOptions());
}

void computeSearch(benchmark::State& state, const BenchSize& size)
{
    compute(state, size, searchOptions());
}

void wholeDefault(benchmark::State& state, const BenchSize& size)
{
    mapAndCompute(state, size, zvkQZRParameterOptions());
}

void wholeSearch(benchmark::State& state, const BenchSize& size)
{
    mapAndCompute(state, size, searchOptions());
}

void fractalityOf(benchmark::State& state, const zvkDataSample& widths)
{
    double dimension = 0;
    double error = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(widths.ComputeFractalDimension(dimension, error));
}

// The widths of the mean isoline: 4 × width values.
void fractality(benchmark::State& state, const BenchSize& size)
{
    fractalityOf(state, stillWithSectors(size).GetMeanIsoline().GetWidthSample());
}

// The widest picture there is has 65532 rays; a still two rows high has no
// glow to speak of, so its widths are drawn at random.
void fractalityWidest(benchmark::State& state)
{
    std::mt19937 random(5);
    zvkDataSample widths;
    for (int i = 0; i < 4 * zvkQZRImage::MaximumWidth; ++i)
        widths.Add(static_cast<double>(random() % 40));
    fractalityOf(state, widths);
}

} // namespace

void RegisterSectorParameterStages()
{
    RegisterPerAnalysisSize("SectorParametersMap", sectorMap);
    RegisterPerAnalysisSize("SectorParametersCompute", computeDefault);
    RegisterPerSize("SectorParametersComputeMaxEntropy", computeSearch);
    RegisterPerAnalysisSize("SectorParametersWhole", wholeDefault);
    RegisterPerSize("SectorParametersWholeMaxEntropy", wholeSearch);
    for (const BenchSize size : {BenchSize{640, 480}, BenchSize{4096, 3072}}) {
        const std::string name = "Fractality/" + std::to_string(size.width) + "x" + std::to_string(size.height);
        benchmark::RegisterBenchmark(name.c_str(), fractality, size)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("Fractality/16383x2", fractalityWidest)->Unit(benchmark::kMillisecond);
}

// The eleven parameters of a processed still for the whole image and 40
// sectors from Divide: the sector map, the computation, and both together,
// with the default options and with the maximum-entropy search.
#include "tools/bench/bench_stills.h"
#include "tools/bench/stages.h"

#include "imaging/qzr_image.h"
#include "imaging/qzr_parameter_options.h"
#include "imaging/qzr_sector_map.h"

#include <numbers>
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

} // namespace

void RegisterSectorParameterStages()
{
    RegisterPerSize("SectorParametersMap", sectorMap);
    RegisterPerSize("SectorParametersCompute", computeDefault);
    RegisterPerSize("SectorParametersComputeMaxEntropy", computeSearch);
    RegisterPerSize("SectorParametersWhole", wholeDefault);
    RegisterPerSize("SectorParametersWholeMaxEntropy", wholeSearch);
}

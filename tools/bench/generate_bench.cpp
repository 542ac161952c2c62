// The synthetic stills themselves: what a test pays for each still it makes.
#include "tools/bench/bench_stills.h"
#include "tools/bench/stages.h"

#include "tools/synthetic_stills/still_file.h"

namespace {

void generateStill(benchmark::State& state, const BenchSize& size)
{
    const StillDescription description = StandardStill(size.width, size.height);
    // Calls the generator directly, because BenchStill would return its cached picture after the
    // first call and leave nothing to measure.
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateStill(description));
}

void generateStillFileBytes(benchmark::State& state, const BenchSize& size)
{
    // The picture is fetched before the loop, so only turning it into file bytes is timed, not its
    // generation.
    const StillPicture& picture = BenchStill(size);
    const StillAttributes attributes = StandardAttributes();
    for (auto _ : state)
        benchmark::DoNotOptimize(StillFileBytes(picture, attributes));
}

} // namespace

void RegisterGenerateStages()
{
    RegisterPerSize("GenerateStill", generateStill);
    RegisterPerSize("GenerateStillFileBytes", generateStillFileBytes);
}

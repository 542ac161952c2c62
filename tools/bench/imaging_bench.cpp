// Timings of the imaging road on the synthetic stills, one stage after the
// other. Run it through tools/bench.sh: Release build, one core, repetitions.
#include "tools/bench/stages.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    RegisterFloorStages();
    RegisterGenerateStages();
    RegisterQzrImageStages();
    RegisterSectorParameterStages();
    RegisterOverlayStages();
    RegisterContainerStages();
    RegisterAviStages();
    RegisterSubjectFileStages();
    RegisterSubjectStages();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#pragma once
// The analysis stages are timed at four sizes, from 160 x 120 to 1280 x 960
// with each side doubling, so that their cost per pixel shows; besides the
// standard still they run on a specked one, whose background noise breaks
// through the noise level as many small fragments that the pass makes and
// drops again.
#include "tools/bench/bench_stills.h"

#include <filesystem>
#include <string>

// Registers "<stage>/<width>x<height>" at each of the four sizes.
void RegisterPerAnalysisSize(const std::string& stage, BenchStage run);

// The standard still with its background noise raised, written once per size
// beside the standard still with the standard attributes.
const std::filesystem::path& SpeckedStillFile(const BenchSize& size);

#pragma once
// What every stage of the imaging benchmark works on: the standard still at
// the two capture sizes, as pixels and as a file. Each stage registers one
// benchmark per size, named "<stage>/<width>x<height>".
#include "tools/synthetic_stills/still_generator.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

struct BenchSize {
    int width;
    int height;
};

const std::vector<BenchSize>& BenchSizes();

// Generated once per size and kept for the whole run.
const StillPicture& BenchStill(const BenchSize& size);

// A temporary folder for the files of the run; it goes when the program ends.
const std::filesystem::path& BenchTemporaryFolder();

// The still with the standard attributes, written once per size into the
// temporary folder.
const std::filesystem::path& BenchStillFile(const BenchSize& size);

using BenchStage = void (*)(benchmark::State&, const BenchSize&);
void RegisterPerSize(const std::string& stage, BenchStage run);

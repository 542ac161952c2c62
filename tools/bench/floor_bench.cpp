// What no stage can beat on this machine: reading a still's file whole with
// one read, and touching every pixel once.
#include "tools/bench/bench_stills.h"
#include "tools/bench/stages.h"

#include "foundation/file.h"

#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

void readFile(benchmark::State& state, const BenchSize& size)
{
    const std::string path = BenchStillFile(size).string();
    for (auto _ : state) {
        zvkFile file(path, zvkFile::OpenExisting, zvkFile::ReadOnly, 1);
        std::vector<char> bytes(file.GetSize());
        if (!file.Read(bytes.data(), bytes.size()))
            throw std::runtime_error("cannot read " + path);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void touchPixels(benchmark::State& state, const BenchSize& size)
{
    const std::vector<std::uint8_t>& pixels = BenchStill(size).pixels;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::accumulate(pixels.begin(), pixels.end(), 0u));
}

} // namespace

void RegisterFloorStages()
{
    RegisterPerSize("FloorReadFile", readFile);
    RegisterPerSize("FloorTouchPixels", touchPixels);
}

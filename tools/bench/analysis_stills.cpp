/*
 * Registers a benchmark stage once per image size and supplies the noisy still, which is generated
 * and written on first request and then found by its size.
 */
#include "tools/bench/analysis_stills.h"

#include "tools/synthetic_stills/still_file.h"

#include <map>
#include <stdexcept>
#include <utility>

void RegisterPerAnalysisSize(const std::string& stage, BenchStage run)
{
    static const BenchSize sizes[] = {{160, 120}, {320, 240}, {640, 480}, {1280, 960}};
    for (const BenchSize& size : sizes) {
        const std::string name = stage + "/" + std::to_string(size.width) + "x" + std::to_string(size.height);
        benchmark::RegisterBenchmark(name.c_str(), run, size)->Unit(benchmark::kMicrosecond);
    }
}

const std::filesystem::path& SpeckedStillFile(const BenchSize& size)
{
    // Callers get a reference into this map, which stays valid because adding entries to a
    // std::map does not move the existing ones.
    static std::map<std::pair<int, int>, std::filesystem::path> files;
    const std::pair<int, int> key{size.width, size.height};
    auto found = files.find(key);
    if (found == files.end()) {
        StillDescription description = StandardStill(size.width, size.height);
        description.noiseLevel = 40;
        description.noiseSpread = 40;
        const std::filesystem::path path = BenchStillFile(size).parent_path() /
            ("specked-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".bmp");
        // Throws before the path is stored, so a failed write leaves no entry and a later call
        // tries again.
        if (!WriteStillFile(path, GenerateStill(description), StandardAttributes()))
            throw std::runtime_error("cannot write " + path.string());
        found = files.emplace(key, path).first;
    }
    return found->second;
}

/*
 * Supplies the stills that the stages time, as pixels and as BMP files, together with the
 * registration of one benchmark per size. Everything is made on first request and kept in function
 * statics: a file request creates the temporary folder, generates the picture if it is not cached
 * yet, writes it and remembers the path. The returned references stay valid until the program
 * exits.
 */
#include "tools/bench/bench_stills.h"

#include "tools/synthetic_stills/still_file.h"

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

using SizeKey = std::pair<int, int>;

SizeKey keyOf(const BenchSize& size)
{
    return {size.width, size.height};
}

class BenchFolder {
public:
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "imaging-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
        // only after this call.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        m_path = pattern;
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        // The error_code overload reports a failure without throwing; an exception leaving a
        // destructor would terminate the program.
        std::filesystem::remove_all(m_path, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace

const std::vector<BenchSize>& BenchSizes()
{
    static const std::vector<BenchSize> sizes = {{320, 240}, {640, 480}};
    return sizes;
}

const StillPicture& BenchStill(const BenchSize& size)
{
    // A std::map never moves its elements, so references handed out earlier survive the insertion
    // of another size.
    static std::map<SizeKey, StillPicture> stills;
    auto found = stills.find(keyOf(size));
    if (found == stills.end())
        found = stills.emplace(keyOf(size), GenerateStill(StandardStill(size.width, size.height))).first;
    return found->second;
}

const std::filesystem::path& BenchTemporaryFolder()
{
    static const BenchFolder folder;
    return folder.Path();
}

const std::filesystem::path& BenchStillFile(const BenchSize& size)
{
    static std::map<SizeKey, std::filesystem::path> files;
    auto found = files.find(keyOf(size));
    if (found == files.end()) {
        const std::string name = "still-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".bmp";
        const std::filesystem::path path = BenchTemporaryFolder() / name;
        if (!WriteStillFile(path, BenchStill(size), StandardAttributes()))
            throw std::runtime_error("cannot write " + path.string());
        found = files.emplace(keyOf(size), path).first;
    }
    return found->second;
}

void RegisterPerSize(const std::string& stage, BenchStage run)
{
    for (const BenchSize& size : BenchSizes()) {
        const std::string name = stage + "/" + std::to_string(size.width) + "x" + std::to_string(size.height);
        benchmark::RegisterBenchmark(name.c_str(), run, size)->Unit(benchmark::kMicrosecond);
    }
}

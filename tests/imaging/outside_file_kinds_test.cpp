// Image, trailer and sector files come from outside: a pipe, a device or a
// folder named as one is refused at once. Opening a pipe that has no writer
// would wait for ever, so each read runs here, on the test's own thread, and
// the test simply must not hang.
#include "imaging/image.h"
#include "imaging/qzr_attributes.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector_set.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

zvkQZRAttributes markerOnly()
{
    zvkQZRAttributes a;
    EXPECT_TRUE(a.FromString(std::string("\x10\x04\0\0\0\x01\0\0\0\xFF", 10)));
    return a;
}

} // namespace

TEST(OutsideFileKinds, ReadersAndTheTrailerWriterRefuseAllButRegularFiles)
{
    TempDir dir;
    const std::filesystem::path fifo = dir / "capture.bmp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(fifo, dir / "linked.bmp");
    std::filesystem::create_directory(dir / "folder.bmp");

    const struct {
        const char* reader;
        std::function<bool(const std::string&)> use;
    } readers[] = {
        {"image", [](const std::string& path) { return zvkImage().LoadFromFile(path); }},
        {"QZR image", [](const std::string& path) { return zvkQZRImage().LoadFromFile(path); }},
        {"trailer", [](const std::string& path) { return zvkQZRAttributes().ReadFromFile(path); }},
        {"trailer update", [](const std::string& path) { return markerOnly().WriteToFile(path); }},
        {"sector file", [](const std::string& path) { return zvkQZRSectorSet().LoadFromTextFile(path); }},
    };
    for (const std::filesystem::path& path : {fifo, dir / "linked.bmp", dir / "folder.bmp",
                                              std::filesystem::path("/dev/zero"), std::filesystem::path("/dev/null")}) {
        for (const auto& r : readers)
            EXPECT_FALSE(r.use(path.string())) << r.reader << " " << path;
    }
}

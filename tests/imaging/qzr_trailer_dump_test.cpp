// The trailer dump tool on trailers that the tests write.
#include "imaging/qzr_attributes.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"
#include "tools/synthetic_stills/still_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

using namespace std::string_literals;

// The status stays -1 when the pipe can't be opened or the command doesn't exit normally, so it
// matches neither the 0 nor the 1 that the tests expect.
struct DumpResult {
    int status = -1;
    std::string output;
};

DumpResult dump(const std::filesystem::path& file)
{
    // The single quotes keep a path with spaces as one argument, and 2>&1 puts both output streams
    // into the one string that the tests search.
    const std::string command = "'" ROSTRIX_BINARY_DIR "/tools/qzr_trailer_dump' '" + file.string() + "' 2>&1";
    DumpResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    // fread gives 0 at the end of the output, which ends the loop. Reading up to there before
    // pclose keeps the tool from blocking on a full pipe.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not an exit code, so it has to be unpacked before a test can
    // compare it with 0 or 1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Searches the whole output for each part, so the parts may come in any order and may be pieces of
// lines. EXPECT lets one run name every missing part.
void expectLines(const std::string& output, std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        EXPECT_NE(output.find(part), std::string::npos) << "no \"" << part << "\" in:\n" << output;
}

} // namespace

TEST(QZRTrailerDump, ShowsEverySection)
{
    TempDir dir;
    const auto path = dir / "still.bmp";
    ASSERT_TRUE(WriteStillFile(path, GenerateStill(StandardStill(32, 24)), StandardAttributes()));
    zvkQZRAttributes attributes;
    ASSERT_TRUE(attributes.ReadFromFile(path.string()));
    attributes.SetOrientation(1.5);
    attributes.SetCentre(16, 12, 1);
    ASSERT_TRUE(attributes.WriteToFile(path.string()));

    const DumpResult result = dump(path);
    EXPECT_EQ(result.status, 0);
    // A section takes one tag byte, four length bytes and its content. Tag 1 at 0 with length 14
    // therefore ends at 19, tag 2 at 19 + 5 + 4 = 28, and tag 3 at 28 + 5 + 8 = 41. The angle 1.5
    // rad is 1.5 * 180 / pi = 85.944 degrees.
    expectLines(result.output,
                {
                    "file size: ",
                    "blob length (L): ",
                    "blob offset: ",
                    "tag 1 (capture time) at 0, length 14: 20080226T125756",
                    "tag 2 (centre by hand) at 19, length 4: (16, 12)",
                    "tag 3 (orientation) at 28, length 8: 1.500000 rad (85.944 degrees)",
                    "tag 6 (calibration) at 41, length ",
                    ": version 4, radius ",
                    "5 images in \"/home/qzr/calibration/\"",
                    "tag 7 (device models)",
                    "(2, 6), second (0, 0) not valid",
                    "tag 16 (position marker)",
                    "matches",
                    "end byte at ",
                    "the trailer reads",
                });
}

TEST(QZRTrailerDump, SaysWhyReadingStops)
{
    TempDir dir;
    const auto path = dir / "file.bmp";
    // The last 17 bytes are a little-endian length L and the 13-letter magic; the blob of L bytes
    // stands before them. In the last case L is 0xFFFFFFF0, and 17 + L would wrap to 1 in 32 bits,
    // so the sum needs a wider type to be found too large.
    const struct {
        // A std::string with the s suffix keeps the zero bytes inside the literals; a plain C
        // string would end at the first one.
        std::string bytes;
        const char* says;
    } cases[] = {
        {"BM too short", "no trailer: the file is shorter than 17 bytes"},
        {"BM and some bytes that end in no magic", "no trailer: the file does not end in \"QZRATTRIBUTES\""},
        {"\x10\x04\0\0\0\x02\0\0\0\xFF\x0A\0\0\0QZRATTRIBUTES"s,
         "the position marker holds 2 but its length field is at 1"},
        {"\x10\x04\0\0\0\x01\0\0\0\x09\0\0\0QZRATTRIBUTES"s, "stops: the blob ends at 9 without the end byte"},
        {"\x0B\xFF\x02\0\0\0QZRATTRIBUTES"s, "stops: unknown tag 11 at 0"},
        {"\x03\x04\0\0\0\0\0\0\0\xFF\x0A\0\0\0QZRATTRIBUTES"s,
         "section 3 (orientation) at 1 with length 4 is rejected"},
        {"\xFF\xF0\xFF\xFF\xFFQZRATTRIBUTES"s, "no trailer: 17 + L exceeds the file size"},
    };
    for (const auto& c : cases) {
        writeFileBytes(path, c.bytes);
        const DumpResult result = dump(path);
        EXPECT_EQ(result.status, 1) << c.says;
        expectLines(result.output, {c.says});
    }
    EXPECT_EQ(dump(dir / "missing.bmp").status, 1);
}

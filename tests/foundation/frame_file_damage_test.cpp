// Every cut and every single-byte change of a valid binary frame file loads or
// fails cleanly (run under the address and undefined-behaviour sanitizers).
#include "foundation/frame.h"

#include "tests/foundation/frame_description.h"
#include "tests/foundation/frame_sample.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"
#include "tools/frame_writer/frame_writer.h"

#include <gtest/gtest.h>

namespace {

// Reads every slot of the tree, as a caller would.
void walk(const zvkFrame& frame)
{
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i) {
        const zvkSlotPath path(static_cast<std::int32_t>(i));
        frame.GetSlotName(path);
        frame.GetLabel(path);
        frame.GetValue(path).GetArraySize();
        frame.GetString(path, "");
        walk(frame.GetFrame(path));
    }
}

// Loads the bytes into a frame holding one slot; a failed load must leave it
// either as it was or cleared.
void expectCleanLoad(const std::filesystem::path& path, const std::string& bytes, const std::string& what)
{
    writeFileBytes(path, bytes);
    zvkFrame frame("Before");
    frame.SetLong("old", 1);
    if (frame.LoadFromFile(path.string(), 1)) {
        walk(frame);
        return;
    }
    const bool unchanged = frame.GetSlotCount() == 1 && frame.GetLong("old", 0) == 1;
    EXPECT_TRUE(frame.GetName() == "Before" && (unchanged || frame.GetSlotCount() == 0)) << what << "\n"
                                                                                         << describeFrame(frame);
}

} // namespace

TEST(FrameFileDamage, EveryCutLoadsOrFailsCleanly)
{
    TempDir dir;
    const std::string valid = writeBinaryFrameFile(sampleFrame());
    for (std::size_t size = 0; size < valid.size(); ++size)
        expectCleanLoad(dir / "cut.bin", valid.substr(0, size), "cut at " + std::to_string(size));
}

// The first 256 bytes in eight parts, so that the parts can run side by side.
class FrameFileByteChange : public testing::TestWithParam<std::size_t> { };

TEST_P(FrameFileByteChange, EveryValueOfEachByteLoadsOrFailsCleanly)
{
    TempDir dir;
    const std::string valid = writeBinaryFrameFile(sampleFrame());
    ASSERT_GE(valid.size(), 256u);
    const std::size_t first = GetParam() * 32;
    for (std::size_t at = first; at < first + 32; ++at) {
        std::string changed = valid;
        for (int value = 0; value < 256; ++value) {
            if (value == static_cast<unsigned char>(valid[at]))
                continue;
            changed[at] = static_cast<char>(value);
            expectCleanLoad(dir / "changed.bin", changed, "byte " + std::to_string(at) + " = " + std::to_string(value));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(First256Bytes, FrameFileByteChange, testing::Range<std::size_t>(0, 8));

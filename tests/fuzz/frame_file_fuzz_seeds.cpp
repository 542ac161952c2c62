// Writes the seed inputs of the frame file fuzz target into the folder given
// as the only argument: valid files made by the test writer.
#include "foundation/frame.h"
#include "tests/foundation/frame_sample.h"
#include "tests/support/file_bytes.h"
#include "tools/frame_writer/frame_writer.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];

    zvkFrame nested("Outer");
    nested.SetLong("a>b>c", 1);
    nested.SetString("a>b>d", "text", "label");
    zvkFrame empty("");

    writeFileBytes(folder / "sample.bin", writeBinaryFrameFile(sampleFrame()));
    writeFileBytes(folder / "nested.bin", writeBinaryFrameFile(nested));
    writeFileBytes(folder / "empty.bin", writeBinaryFrameFile(empty));
    return 0;
}

// Writes the seed inputs of the text frame file fuzz target into the folder
// given as the only argument: valid files made by the test writer, and the
// forms that other writers use (single backslashes, a repeated frame slot).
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

    writeFileBytes(folder / "sample.ini", writeTextFrameFile(sampleFrame(), "Subject file"));
    writeFileBytes(folder / "nested.ini", writeTextFrameFile(nested));
    writeFileBytes(folder / "by-hand.ini",
                   "[Root]\nId=ZVK_FRAME_TEXT_FILE\nFrame_version=2\nName=R\n"
                   "[R]\nSlotCount=2\n[R\\Slot0]\nName=s\nType=Frame\n"
                   "[R\\Slot1]\nName=S\nType=Frame\n[R\\s]\nSlotCount=1\n"
                   "[R\\s\\Slot0]\nName=v\nType=Double\nData=1.5\n");
    return 0;
}

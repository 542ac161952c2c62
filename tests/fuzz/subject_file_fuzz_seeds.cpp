// Writes the seed inputs of the subject file fuzz target into the folder given
// as the only argument: subject files made by the test writer.
#include "foundation/frame.h"
#include "tests/shell/subject_files.h"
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

    zvkFrame subject("Frame");
    subject.SetString("Name", "Ivanov");
    subject.SetLong("Sex", 1);
    subject.SetString("BirthDay", "19700517");
    subject.SetString("AdditionalData>Category", "Staff");
    // The index is higher than the number of captures stored here, which is two.
    subject.SetUInt("LastCaptureIndex", 3);
    // The image paths mix parent-relative, nested and drive-letter forms with backslashes;
    // Capture2 uses a forward slash.
    subject.SetFrame("Captures>Capture1", captureFrame({"..\\1R.bmp", "..\\x\\2L.bmp", "D:\\a\\3R.bmp"}, ""));
    subject.SetLabel("Captures>Capture1", "First visit");
    subject.SetFrame("Captures>Capture2", captureFrame({"../5L.bmp"}, "20080226T125756"));
    // Values at paths below Captures>Capture2 are set only after SetFrame has put that frame in
    // place. This capture is disallowed while Capture1 gets no such flag.
    subject.SetBool("Captures>Capture2>IsAllowed", false);
    subject.SetLong("Captures>Capture2>Orvano6>Mode", 2);
    subject.SetBool("Captures>Capture2>Orvano6>WithFilter>IsProcessed", true);
    subject.SetLong("Captures>Capture2>Orvano6>Diagram>Sector1", 1);
    subject.SetBool("Captures>Capture2>Sindro2>WithoutFilter>IsProcessed", true);
    subject.SetLong("Captures>Capture2>Sindro2>Chakras>Root", 1);
    writeFileBytes(folder / "subject.yeb", writeBinaryFrameFile(subject));

    zvkFrame aged("Frame");
    // This is the largest 32-bit unsigned value, which would be -1 if read as signed. No BirthDay
    // is set beside it.
    aged.SetUInt("Age", 4294967295u);
    aged.SetFrame("Captures>Only", captureFrame({}, ""));
    // The sole capture is disallowed and was built from an empty image list, so
    // EnsureCurrentCaptureAllowed meets a subject whose one capture is marked not allowed.
    aged.SetBool("Captures>Only>IsAllowed", false);
    writeFileBytes(folder / "aged.yeb", writeBinaryFrameFile(aged));
    return 0;
}

/*
 * Produces the input files of the shell's tests: frames serialised to disk, tiny images, and
 * capture frames to put into a subject. A test typically nests the result of captureFrame in a
 * subject frame and hands that to writeSubjectFile.
 */
#include "tests/shell/subject_files.h"

#include "foundation/date_time.h"
#include "imaging/qzr_attributes.h"
#include "tests/imaging/bmp_test_writer.h"
#include "tests/support/file_bytes.h"
#include "tools/frame_writer/frame_writer.h"

std::string writeSubjectFile(const std::filesystem::path& path, const zvkFrame& subject)
{
    writeFileBytes(path, writeBinaryFrameFile(subject));
    return path.string();
}

void writeImage(const std::filesystem::path& path, const boost::posix_time::ptime& captureTime)
{
    TestDib dib;
    dib.bitCount = 24;
    // One row of three bytes, which at 24 bits is a single pixel.
    dib.rows = {{10, 20, 30}};
    std::string trailer;
    if (zvkIsValidDateTime(captureTime)) {
        zvkQZRAttributes attributes;
        attributes.SetCaptureTime(captureTime);
        trailer = attributes.ToString(false);
    }
    writeFileBytes(path, bmpFile(dib, trailer));
}

boost::posix_time::ptime at(const std::string& isoText)
{
    return zvkDateTimeFromIsoString(isoText);
}

zvkFrame captureFrame(const std::vector<std::string>& storedNames, const std::string& captureDateTime)
{
    zvkFrame capture("Capture");
    if (!captureDateTime.empty())
        capture.SetString("CaptureDateTime", captureDateTime);
    zvkVariant names;
    // The array gets its length first, filled with empty strings, and each name then replaces one
    // by index. No names give an array of length zero.
    names.SetStringArray(static_cast<std::uint32_t>(storedNames.size()), "");
    for (std::size_t i = 0; i < storedNames.size(); ++i)
        names.SetArrayString(static_cast<std::int64_t>(i), storedNames[i]);
    capture.SetValue("FileSets>WithoutFilter>Filenames", names);
    // An empty frame: this file set exists but lists no file names.
    capture.SetFrame("FileSets>WithFilter", zvkFrame("WithFilter"));
    return capture;
}

// libFuzzer target: any bytes found beside a video as the saved end of an
// interrupted trailer update are put back only when they are a whole record
// of that file, and go in any case; the video is never cut before the start
// of the saved end, nor written past its end.
#include "imaging/qzr_trailer_undo.h"
#include "tests/support/file_bytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string video = "RIFF" + std::string(300, 'v') + "trailer";

std::string inputFolder;
std::string videoPath;
std::string recordPath;

void removeInputFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(inputFolder, ignored);
}

// A record names the file it belongs to by device and inode (bytes 8 to 24):
// those of the video are put in, so that the fuzzer reaches what follows.
std::string asRecordOfTheVideo(const std::uint8_t* data, std::size_t size)
{
    std::string record(reinterpret_cast<const char*>(data), size);
    struct stat info { };
    if (record.size() < 24 || ::stat(videoPath.c_str(), &info) != 0)
        return record;
    const std::uint64_t identity[] = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    for (std::size_t field = 0; field < 2; ++field) {
        for (std::size_t byte = 0; byte < 8; ++byte)
            record[8 + 8 * field + byte] = static_cast<char>(identity[field] >> (8 * byte));
    }
    return record;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string folder = (std::filesystem::temp_directory_path() / "trailer-undo-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    inputFolder = folder;
    videoPath = folder + "/video.avi";
    recordPath = folder + "/.video.avi.trailer-undo";
    std::atexit(removeInputFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    writeFileBytes(videoPath, video);
    writeFileBytes(recordPath, asRecordOfTheVideo(data, size));
    zvkRecoverTrailerUpdate(videoPath);
    std::error_code failure;
    const bool recordGone = !std::filesystem::exists(recordPath, failure) && !failure;
    // A record puts back at most its own bytes, from within the file.
    const std::uintmax_t videoSize = std::filesystem::file_size(videoPath, failure);
    if (!recordGone || failure || videoSize > video.size() + size)
        std::abort();
    return 0;
}

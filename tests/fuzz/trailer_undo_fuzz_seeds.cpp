// Writes the seed inputs of the trailer undo fuzz target into the folder given
// as the only argument: the records that an update of a video saves, for an
// old trailer and for none.
#include "foundation/file.h"
#include "imaging/qzr_trailer_undo.h"
#include "tests/support/file_bytes.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path video = folder / "video.avi";
    const std::filesystem::path record = folder / ".video.avi.trailer-undo";
    const std::string picture = "RIFF" + std::string(300, 'v');
    for (const auto& [seed, trailer] :
         {std::pair{"old_trailer", std::string("trailer")}, {"no_trailer", std::string()}}) {
        writeFileBytes(video, picture + trailer);
        zvkFile file;
        if (!file.OpenRegular(video.string(), zvkFile::ReadWrite) || !zvkSaveTrailerUndo(file, picture.size()))
            return 1;
        std::filesystem::rename(record, folder / seed);
    }
    std::filesystem::remove(video);
    return 0;
}

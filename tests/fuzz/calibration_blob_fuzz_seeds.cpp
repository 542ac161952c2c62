// Writes the seed inputs of the calibration blob fuzz target into the folder
// given as the only argument: blobs of the capture program's writer, of
// version 3 and of the record's own writer.
#include "imaging/qzr_calibration.h"
#include "tests/support/file_bytes.h"
#include "tools/synthetic_stills/still_attributes.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];

    const std::vector<std::uint8_t> standard = CalibrationBlob(StandardCalibration());
    writeFileBytes(folder / "standard", std::string(standard.begin(), standard.end()));

    StillCalibration version3 = StandardCalibration();
    version3.images.resize(1);
    version3.comment.clear();
    std::vector<std::uint8_t> bytes = CalibrationBlob(version3);
    bytes[0] = 3;
    bytes.resize(bytes.size() - 4);
    writeFileBytes(folder / "version3", std::string(bytes.begin(), bytes.end()));

    zvkQZRCalibration own;
    own.radius = 60;
    own.minimumNoise = 1;
    own.width = 320;
    own.height = 240;
    own.AddImage("C:\\cal\\a.bmp", boost::posix_time::not_a_date_time, 1.5, 2, 3);
    own.AddImage("C:\\cal\\b.bmp", boost::posix_time::not_a_date_time, 0, 0, 0);
    writeFileBytes(folder / "own", own.ToBinary());
    writeFileBytes(folder / "old", std::string("\x02", 1));
    return 0;
}

// Writes the seed inputs of the attributes blob fuzz target into the folder
// given as the only argument: the capture program's blobs and one of every
// section written by the record itself.
#include "imaging/qzr_attributes.h"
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

    StillAttributes still = StandardAttributes();
    std::vector<std::uint8_t> blob = TrailerBlob(still);
    writeFileBytes(folder / "capture_program", std::string(blob.begin(), blob.end()));
    still.calibration.reset();
    still.handCentre = StillAttributes::Point{40000, 12};
    blob = TrailerBlob(still);
    writeFileBytes(folder / "without_calibration", std::string(blob.begin(), blob.end()));

    zvkQZRAttributes own;
    if (!own.FromString(std::string("\x08\x04\0\0\0\x2A\0\0\0\x10\x04\0\0\0\x0A\0\0\0\xFF", 19)))
        return 1;
    own.SetCaptureTime(boost::posix_time::ptime(boost::gregorian::date(2008, 2, 26), boost::posix_time::hours(12)));
    own.SetCentre(160, 120, 1);
    own.SetOrientation(1.25);
    own.SetInitialOrientation(6.2830);
    own.SetEllipseSemiaxes(80, 60, 1);
    SPLINE_DATA spline;
    spline.SetCentre(160, 120, true);
    spline.AddPoint(200, 120, false, 0);
    spline.AddPoint(160, 60, false, 0);
    spline.AddPoint(100.5, 121.9, false, 0);
    own.SetSpline(spline);
    own.SetSecondDeviceModel(1, 4);
    writeFileBytes(folder / "own", own.ToString(true));
    return 0;
}

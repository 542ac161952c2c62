#pragma once
// The calibration of the capture device: the glow of a test object measured
// over a series of captures by the capture program. It is read from the
// registry where that program leaves it, and every image carries a copy of
// the one it was taken with as a binary blob in its attributes.
#include "imaging/qzr_device_model.h"

#include <array>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One capture of the calibration series.
struct zvkQZRCalibrationImage {
    std::string name; // file name with extension, no folder
    boost::posix_time::ptime captureTime{boost::posix_time::not_a_date_time};
    double radiusError = 0.0;    // per cent
    double areaError = 0.0;      // sector-area error, per cent
    double intensityError = 0.0; // sector-intensity error, per cent

    bool operator==(const zvkQZRCalibrationImage&) const = default;
};

class zvkQZRCalibration {
public:
    static constexpr int LevelCount = 256;

    std::uint32_t minimumNoise = 0;
    std::uint32_t maximumNoise = 255;
    // Glow area of the test object in pixels of a picture of width × height,
    // for each noise level; entry 0 is the largest.
    std::array<std::uint32_t, LevelCount> area{};
    std::uint32_t radius = 0; // inner glow radius of the test object, pixels
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    double radiusError = 0.0; // relative errors over the series, per cent
    double areaError = 0.0;
    double intensityError = 0.0;
    // Folder of the captures; once an image is added, its folder with the
    // separator at the end.
    std::string path;
    std::vector<zvkQZRCalibrationImage> images;
    std::string comment;
    boost::posix_time::ptime calibrationTime{boost::posix_time::not_a_date_time};
    // Latest capture time of the images; kept by AddImage only, stored nowhere.
    boost::posix_time::ptime latestCaptureTime{boost::posix_time::not_a_date_time};
    zvkQZRDeviceModel deviceModel;

    zvkQZRCalibration() = default;
    bool operator==(const zvkQZRCalibration&) const = default;

    void Reset();
    // Complete calibration data: radius, width and height set, a noise range
    // and at least one image.
    bool IsValid() const;

    // Adds the capture at fullPath (split at its last "\" or "/"). Once there
    // are images, a capture from another folder is ignored.
    void AddImage(const std::string& fullPath, const boost::posix_time::ptime& captureTime, double radiusError,
                  double areaError, double intensityError);

    // The current user's key basePath\calibration (scope and section as
    // given) as the capture program writes it. False, with the record reset,
    // when it is missing, incomplete or malformed.
    bool Load(const std::string& basePath, int scope, const std::string& section);

    // The version-4 blob; empty when the record is not valid.
    std::string ToBinary() const;
    // Reads a blob of version 3 or later; a blob of an older version is taken
    // as no calibration (true, the record reset). False, with the record
    // reset, for a damaged blob or one that gives no valid record.
    bool FromBinary(std::string_view blob);

    // The threshold intensity of the area table taken as a histogram.
    std::uint8_t GetNoiseLevel() const;
    std::uint32_t GetZeroLevelArea() const { return area[0]; }
    // Radius and area scaled to a picture of w × h; 0 for an invalid record,
    // an empty size or a level beyond the table.
    int GetScaledRadius(int w, int h) const;
    int GetScaledArea(int level, int w, int h) const;

    // Per image; an index outside the list gives empty text, not-a-date-time
    // or 0.
    std::string GetImageName(int index) const;
    // The path field directly followed by the name.
    std::string GetImagePath(int index) const;
    boost::posix_time::ptime GetImageTime(int index) const;
    double GetImageRadiusError(int index) const;
    double GetImageAreaError(int index) const;
    double GetImageIntensityError(int index) const;

    // Tolerance limits in per cent: of one capture, and of the series.
    static double GetImageRadiusErrorLimit() { return 4.0; }
    static double GetImageAreaErrorLimit() { return 15.0; }
    static double GetImageIntensityErrorLimit() { return 8.0; }
    static double GetRadiusErrorLimit() { return 0.5; }
    static double GetAreaErrorLimit() { return 5.0; } // also of the intensity error

private:
    const zvkQZRCalibrationImage* image(int index) const;
};

// Where the calibration record keeps the image names it was given: the folder
// up to and with the last "\" or "/" (empty when there is none), and the name
// after it.
void zvkSplitCalibrationImagePath(const std::string& fullPath, std::string& folder, std::string& name);
// The name joined to a stored folder. The folders come from Windows programs
// as often as from ours: a folder ending in "\" or "/" is used as it is, one
// written with "\" only gets a "\", any other gets zvkAddTrailingBackslash;
// an empty folder gives the name alone.
std::string zvkJoinCalibrationImagePath(const std::string& folder, const std::string& name);

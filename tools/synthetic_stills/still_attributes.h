#pragma once
// The attributes a capture program writes behind a still's pixels: the
// trailer's sections and the calibration blob inside it.
#include "tools/synthetic_stills/still_generator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct StillDateTime {
    int year = 2008;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const StillDateTime&) const = default;
};

struct StillDeviceModel {
    std::uint16_t type = 0;
    std::uint16_t subtype = 0;
    bool operator==(const StillDeviceModel&) const = default;
};

struct StillCalibrationImage {
    std::string name;
    std::optional<StillDateTime> captureTime;
    double radiusError = 0.0;
    double areaError = 0.0;
    double intensityError = 0.0;
    bool operator==(const StillCalibrationImage&) const = default;
};

struct StillCalibration {
    std::uint32_t radius = 0;
    std::uint32_t minimumNoise = 0;
    std::uint32_t maximumNoise = 255;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    double radiusError = 0.0;
    double areaError = 0.0;
    double intensityError = 0.0;
    std::string path;
    std::vector<StillCalibrationImage> images;
    std::string comment;
    std::optional<StillDateTime> calibrationTime;
    std::array<std::uint32_t, 256> area{};
    StillDeviceModel deviceModel;
    bool operator==(const StillCalibration&) const = default;
};

// The trailer's content; a default record has no section and writes no
// trailer at all.
struct StillAttributes {
    std::optional<StillDateTime> captureTime;
    // A centre placed by hand; each coordinate is written as its low 16 bits.
    struct Point {
        int x = 0;
        int y = 0;
    };
    std::optional<Point> handCentre;
    // Written whole (even an invalid pair) when present.
    std::optional<StillCalibration> calibration;
    // The device model and the second one, written together when present.
    std::optional<std::array<StillDeviceModel, 2>> deviceModels;
    bool positionMarker = false;
};

// The area table of a calibration whose test object is the picture: entry L
// counts the pixels at level L or brighter, so entry 0 is the whole picture
// and the table is the picture's top-down cumulative histogram.
std::array<std::uint32_t, 256> CalibrationArea(const StillPicture& picture);

// A complete calibration of the 320 × 240 test object: five captures, its
// area table counted from the generated test-object still.
const StillCalibration& StandardCalibration();

// What a capture program writes: capture time 2008-02-26 12:57:56, the
// standard calibration, device model (2, 6) with an unknown second one, and
// the position marker; no centre by hand.
StillAttributes StandardAttributes();

// The version-4 calibration blob.
std::vector<std::uint8_t> CalibrationBlob(const StillCalibration& calibration);

// The sections in the capture program's order (capture time, centre by hand,
// calibration, device models, position marker) and the end byte; empty when
// there is no section to write.
std::vector<std::uint8_t> TrailerBlob(const StillAttributes& attributes);

// The blob, its u32 length and the 13-byte magic "QZRATTRIBUTES"; empty when
// the blob is.
std::vector<std::uint8_t> Trailer(const StillAttributes& attributes);

#pragma once
// The capture device of an image or a calibration series, named by two small
// numbers, and its translated display name.
#include <cstdint>
#include <string>

struct zvkQZRDeviceModel {
    std::uint16_t deviceType = 0;    // 1 or 2 for the known models
    std::uint16_t deviceSubtype = 0; // 1..10 for the known models

    zvkQZRDeviceModel() = default;
    zvkQZRDeviceModel(std::uint16_t type, std::uint16_t subtype) : deviceType(type), deviceSubtype(subtype) { }

    bool operator==(const zvkQZRDeviceModel&) const = default;

    bool IsDaskor() const;
    // The model's version by subtype; 0 when it has none.
    int GetVersion() const;
    // Only meaningful for the Quimet and Brelvo Pro models.
    bool HasDigitalCamera() const;
    // Model, version and camera kind in the current language.
    std::string GetDisplayName() const;
};

static_assert(sizeof(zvkQZRDeviceModel) == 4, "stored as 4 bytes");

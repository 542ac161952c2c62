// The registry form of the calibration, as the capture program writes it:
// numbers as integers, errors and lists as texts.
#include "imaging/qzr_calibration.h"

#include "foundation/date_time.h"
#include "foundation/number_parser.h"
#include "foundation/number_text.h"
#include "foundation/reg_file.h"
#include "imaging/qzr_settings_key.h"

#include <algorithm>
#include <cstddef>

namespace {

// Keeps the sizes within int, so that their casts to unsigned in Load change nothing.
constexpr int intMax = 2147483647;

// The non-empty pieces between the separators.
std::vector<std::string> pieces(const std::string& text, char separator)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    // At start == text.size() the search finds nothing, end becomes the size and the next start
    // lies beyond it, which ends the loop. "5,,7," gives 5 and 7.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// A text that does not convert leaves the error at 0.
double errorFromText(const std::string& text)
{
    double value = 0.0;
    return zvkStringToDouble(text, value) ? value : 0.0;
}

// Groups of name, capture time and three errors, each added as an image.
bool readImages(const std::string& text, zvkQZRCalibration& calibration)
{
    // Empty pieces are dropped, so an empty field shortens its group and the count is then usually
    // no multiple of 5. An empty text gives no parts and passes here; Load refuses it later
    // because IsValid wants an image.
    const std::vector<std::string> parts = pieces(text, '|');
    if (parts.size() % 5 != 0)
        return false;
    for (std::size_t i = 0; i < parts.size(); i += 5) {
        double errors[3];
        // The errors are parts 2 to 4 of the group. Unlike the errors of the series, one that does
        // not convert refuses the whole list.
        for (int e = 0; e < 3; ++e) {
            if (!zvkStringToDouble(parts[i + 2 + e], errors[e]))
                return false;
        }
        // Relies on Load having set path before the images are read.
        calibration.AddImage(zvkJoinCalibrationImagePath(calibration.path, parts[i]),
                             zvkDateTimeFromIsoString(parts[i + 1]), errors[0], errors[1], errors[2]);
    }
    return true;
}

bool readArea(const std::string& text, std::array<std::uint32_t, zvkQZRCalibration::LevelCount>& area)
{
    // A missing table is accepted and leaves the areas at 0.
    if (text.empty())
        return true;
    const std::vector<std::string> parts = pieces(text, ',');
    if (parts.size() != area.size())
        return false;
    for (std::size_t level = 0; level < parts.size(); ++level) {
        // pieces returns no empty part, so the digit test cannot pass on an empty text.
        const std::string& part = parts[level];
        // Digits only: the number reader alone would let other forms through.
        if (!std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            !zvkParseUnsigned(part, area[level], 10))
            return false;
    }
    return true;
}

} // namespace

// Works in three steps: the values are declared with defaults and ranges, the key is read, and the
// fields are then filled in an order that readImages depends on. The two list readers write into
// the record as they go, so a failure in either is followed by a reset.
bool zvkQZRCalibration::Load(const std::string& basePath, int scope, const std::string& section)
{
    Reset();
    zvkRegFile file;
    zvkOpenQZRSettingsKey(file, basePath, "calibration", scope, section);
    file.AddInt("version", 0, true, 0, 255);
    file.AddInt("device_type", 0, true, 0, 2);
    file.AddInt("device_subtype", 0, true, 0, 10);
    file.AddInt("min_noise", 0, true, 0, 255);
    file.AddInt("max_noise", 255, true, 0, 255);
    file.AddInt("radius", 0, true, 0, intMax);
    file.AddInt("width", 0, true, 0, intMax);
    file.AddInt("height", 0, true, 0, intMax);
    for (const char* name : {"radius_rel_error", "area_rel_error", "intensity_rel_error", "area", "path", "qzr_images",
                             "comment", "calibration_date_time"})
        file.AddString(name, "");
    file.Load();

    const int version = file.GetInt("version");
    // A missing version reads as 0 and ends here, with the record still as reset. An old version
    // is a failure here, while FromBinary reports success for an old blob.
    if (version < 3)
        return false;
    // Below version 4 the device numbers are ignored and the model stays 0, 0. The declared
    // ranges, up to 2 and 10, fit the 16-bit fields.
    if (version >= 4)
        deviceModel = zvkQZRDeviceModel(static_cast<std::uint16_t>(file.GetInt("device_type")),
                                        static_cast<std::uint16_t>(file.GetInt("device_subtype")));
    minimumNoise = static_cast<std::uint32_t>(file.GetInt("min_noise"));
    maximumNoise = static_cast<std::uint32_t>(file.GetInt("max_noise"));
    radius = static_cast<std::uint32_t>(file.GetInt("radius"));
    width = static_cast<std::uint32_t>(file.GetInt("width"));
    height = static_cast<std::uint32_t>(file.GetInt("height"));
    path = file.GetString("path");
    radiusError = errorFromText(file.GetString("radius_rel_error"));
    areaError = errorFromText(file.GetString("area_rel_error"));
    intensityError = errorFromText(file.GetString("intensity_rel_error"));

    if (!readImages(file.GetString("qzr_images"), *this)) {
        Reset();
        return false;
    }
    comment = file.GetString("comment");
    calibrationTime = zvkDateTimeFromIsoString(file.GetString("calibration_date_time"));
    // The area text is read before IsValid is asked, but IsValid does not judge the areas: a wrong
    // number of entries is caught by readArea alone.
    if (!readArea(file.GetString("area"), area) || !IsValid()) {
        Reset();
        return false;
    }
    return true;
}

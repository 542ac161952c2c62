/*
 * Turns attribute records into the bytes stored behind a still's pixels, and supplies the standard
 * records. Trailer wraps the result of TrailerBlob, which writes tagged sections and nests the
 * output of CalibrationBlob in one of them. Payloads are built in a buffer of their own because
 * their length is written ahead of them. The position marker bypasses section(), since it needs
 * its offset in the outer blob.
 */
#include "tools/synthetic_stills/still_attributes.h"

#include "tools/synthetic_stills/byte_writer.h"
#include "tools/synthetic_stills/still_description.h"
#include "tools/synthetic_stills/still_generator.h"

#include <stdexcept>

namespace {

// These values are written to the file as they stand, so renumbering one changes the format.
enum : std::uint8_t {
    tagCaptureTime = 1,
    tagCentre = 2,
    tagCalibration = 6,
    tagDeviceModels = 7,
    tagPositionMarker = 16,
    tagEnd = 0xFF,
};

// A number padded with zeros to exactly width digits.
std::string digits(int value, int width)
{
    std::string text = std::to_string(value);
    // The sign is tested apart from the length because "-5" would fit two digits. 7 at width 2
    // gives "07"; 100 at width 2 throws.
    if (value < 0 || static_cast<int>(text.size()) > width)
        throw std::invalid_argument("date-time field does not fit its digits");
    return std::string(width - text.size(), '0') + text;
}

std::string dateDigits(const StillDateTime& t)
{
    return digits(t.year, 4) + digits(t.month, 2) + digits(t.day, 2);
}

std::string timeDigits(const StillDateTime& t)
{
    return digits(t.hour, 2) + digits(t.minute, 2) + digits(t.second, 2);
}

// The basic ISO form, empty for an unknown time.
std::string isoText(const std::optional<StillDateTime>& t)
{
    // 10:30 on 20 February 2008 gives "20080220T103000".
    return t ? dateDigits(*t) + "T" + timeDigits(*t) : std::string();
}

// Five bytes precede the payload: the tag and a u32 length that counts the payload alone.
void section(ByteWriter& out, std::uint8_t tag, const std::vector<std::uint8_t>& payload)
{
    out.U8(tag);
    out.U32(static_cast<std::uint32_t>(payload.size()));
    out.Bytes(payload);
}

StillCalibration makeStandardCalibration()
{
    const StillDescription object = CalibrationObjectStill();
    const StillPicture picture = GenerateStill(object);

    StillCalibration c;
    // Adding 0.5 before the cast rounds to the nearest whole pixel instead of cutting off.
    c.radius = static_cast<std::uint32_t>(object.ringInnerRadius + 0.5);
    c.minimumNoise = 12;
    c.maximumNoise = 180;
    c.width = static_cast<std::uint32_t>(object.width);
    c.height = static_cast<std::uint32_t>(object.height);
    c.radiusError = 0.31;
    c.areaError = 2.47;
    c.intensityError = 3.12;
    c.path = "/home/qzr/calibration/";
    for (int i = 0; i < 5; ++i) {
        // The captures fall at 10:15, 10:17 and so on to 10:23, ahead of the calibration time
        // 10:30.
        const StillDateTime taken{2008, 2, 20, 10, 15 + 2 * i, 0};
        c.images.push_back(
            {"cal0" + std::to_string(i + 1) + ".bmp", taken, 0.2 + 0.1 * i, 1.5 + 0.5 * i, 2.0 + 0.75 * i});
    }
    // Cyrillic text makes the unit count differ from the byte count: 15 UTF-16 units from 29 bytes
    // of UTF-8.
    c.comment = "Тестовый объект";
    c.calibrationTime = StillDateTime{2008, 2, 20, 10, 30, 0};
    c.area = CalibrationArea(picture);
    c.deviceModel = {2, 6};
    return c;
}

} // namespace

std::array<std::uint32_t, 256> CalibrationArea(const StillPicture& picture)
{
    std::array<std::uint32_t, 256> counts{};
    for (std::uint8_t value : picture.pixels)
        ++counts[value];
    std::array<std::uint32_t, 256> area{};
    std::uint32_t atOrAbove = 0;
    // Going down from 255 needs a single running sum. Pixels 10, 10 and 200 give 0 above level
    // 200, 1 for levels 11 to 200 and 3 from 10 down.
    for (int level = 255; level >= 0; --level) {
        atOrAbove += counts[level];
        area[level] = atOrAbove;
    }
    return area;
}

const StillCalibration& StandardCalibration()
{
    // Built on the first call and kept, so the test object is rendered once per run.
    static const StillCalibration calibration = makeStandardCalibration();
    return calibration;
}

StillAttributes StandardAttributes()
{
    StillAttributes attributes;
    attributes.captureTime = StillDateTime{2008, 2, 26, 12, 57, 56};
    // The record gets its own copy, so a caller can change it without touching the shared
    // calibration.
    attributes.calibration = StandardCalibration();
    attributes.deviceModels = std::array<StillDeviceModel, 2>{StillDeviceModel{2, 6}, StillDeviceModel{0, 0}};
    attributes.positionMarker = true;
    return attributes;
}

// No field carries a tag, so a reader can tell them apart only by order and width. Texts and the
// image list start with a count; the area table has none and always takes 256 entries.
std::vector<std::uint8_t> CalibrationBlob(const StillCalibration& c)
{
    ByteWriter out;
    out.U8(4);
    out.U32(c.radius);
    out.U32(c.minimumNoise);
    out.U32(c.maximumNoise);
    out.U32(c.width);
    out.U32(c.height);
    out.F64(c.radiusError);
    out.F64(c.areaError);
    out.F64(c.intensityError);
    out.Utf16String(c.path);
    out.U32(static_cast<std::uint32_t>(c.images.size()));
    for (const StillCalibrationImage& image : c.images) {
        out.Utf16String(image.name);
        // An unknown time still occupies four bytes, the zero count of an empty text.
        out.Utf16String(isoText(image.captureTime));
        out.F64(image.radiusError);
        out.F64(image.areaError);
        out.F64(image.intensityError);
    }
    out.Utf16String(c.comment);
    out.Utf16String(isoText(c.calibrationTime));
    for (std::uint32_t area : c.area)
        out.U32(area);
    out.U16(c.deviceModel.type);
    out.U16(c.deviceModel.subtype);
    return out.Take();
}

std::vector<std::uint8_t> TrailerBlob(const StillAttributes& a)
{
    ByteWriter out;
    if (a.captureTime) {
        const std::string text = dateDigits(*a.captureTime) + timeDigits(*a.captureTime);
        section(out, tagCaptureTime, {text.begin(), text.end()});
    }
    if (a.handCentre) {
        ByteWriter centre;
        // The cast keeps the low 16 bits: 70000 is stored as 4464.
        centre.I16(static_cast<std::int16_t>(a.handCentre->x));
        centre.I16(static_cast<std::int16_t>(a.handCentre->y));
        section(out, tagCentre, centre.Data());
    }
    if (a.calibration)
        section(out, tagCalibration, CalibrationBlob(*a.calibration));
    if (a.deviceModels) {
        ByteWriter models;
        for (const StillDeviceModel& model : *a.deviceModels) {
            models.U16(model.type);
            models.U16(model.subtype);
        }
        section(out, tagDeviceModels, models.Data());
    }
    if (a.positionMarker) {
        out.U8(tagPositionMarker);
        // The marker holds the blob offset of its own length field.
        ByteWriter marker;
        // The size must be read after the tag is written and before the length. With no other
        // section the tag is byte 0 and the marker stores 1.
        marker.I32(static_cast<std::int32_t>(out.Size()));
        out.U32(4);
        out.Bytes(marker.Data());
    }
    // Tested before the end byte is added, as otherwise a record without sections would yield a
    // one-byte blob.
    if (out.Size() == 0)
        return {};
    out.U8(tagEnd);
    return out.Take();
}

std::vector<std::uint8_t> Trailer(const StillAttributes& attributes)
{
    std::vector<std::uint8_t> blob = TrailerBlob(attributes);
    if (blob.empty())
        return blob;
    ByteWriter out;
    out.Bytes(blob);
    // Length and magic come last, so a reader can find the blob backwards from the end of the
    // file. The length leaves out these 17 closing bytes.
    out.U32(static_cast<std::uint32_t>(blob.size()));
    out.Text("QZRATTRIBUTES");
    return out.Take();
}

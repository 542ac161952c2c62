// The calibration blob inside image attributes: a version byte, the numbers
// little-endian, texts as a u32 count of UTF-16 units and the units.
#include "imaging/qzr_calibration.h"

#include "foundation/binary_reader.h"
#include "foundation/date_time.h"
#include "foundation/text_conversion.h"
#include "imaging/little_endian_writer.h"

#include <limits>

namespace {

constexpr std::uint8_t writtenVersion = 4;
// Also the line between the two results of FromBinary for an unread blob: below it the blob counts
// as no calibration, not as damage.
constexpr std::uint8_t firstVersionRead = 3;
constexpr std::uint8_t firstVersionWithDeviceModel = 4;
// Two empty texts and three errors: the least an image can take.
constexpr std::uint64_t smallestImageBytes = 4 + 4 + 3 * 8;

// The count is taken after the conversion, since the number of UTF-16 units can differ from
// text.size(). A text too long for the count is refused before anything of it is written.
bool writeText(zvkLittleEndianWriter& out, const std::string& text)
{
    const std::u16string units = zvkNarrowToWide(text);
    if (units.size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    out.U32(static_cast<std::uint32_t>(units.size()));
    out.Utf16(units);
    return true;
}

// Every unit counts, NULs too, so that any text comes back as it went.
bool readText(zvkBinaryReader& in, std::string& text)
{
    std::uint32_t count = 0;
    std::u16string units;
    if (!in.ReadU32(count) || !in.ReadUtf16(count, units))
        return false;
    text = zvkWideToNarrow(std::u16string_view(units));
    return true;
}

// Fails only when the text cannot be read; a text that is no time is not refused here.
bool readTime(zvkBinaryReader& in, boost::posix_time::ptime& time)
{
    std::string text;
    if (!readText(in, text))
        return false;
    time = zvkDateTimeFromIsoString(text);
    return true;
}

// Needs calibration.path to be read already. The name is joined to it because AddImage expects a
// full path and splits it again; going through AddImage also rebuilds latestCaptureTime, which the
// blob does not hold.
bool readImage(zvkBinaryReader& in, zvkQZRCalibration& calibration)
{
    std::string name;
    boost::posix_time::ptime captureTime;
    double errors[3];
    if (!readText(in, name) || !readTime(in, captureTime) || !in.ReadF64(errors[0]) || !in.ReadF64(errors[1]) ||
        !in.ReadF64(errors[2]))
        return false;
    calibration.AddImage(zvkJoinCalibrationImagePath(calibration.path, name), captureTime, errors[0], errors[1],
                         errors[2]);
    return true;
}

// The order of the reads is the format and has to match the writes in ToBinary step by step.
// Values go straight into the record, so after a failure it is half filled and the caller has to
// reset it.
bool readFields(zvkBinaryReader& in, std::uint8_t version, zvkQZRCalibration& c)
{
    std::uint32_t imageCount = 0;
    // The image count is checked against the bytes left before the loop starts: at 32 bytes for
    // the least image, a count of 10 needs 320. A damaged count so ends here rather than in a long
    // loop.
    if (!in.ReadU32(c.radius) || !in.ReadU32(c.minimumNoise) || !in.ReadU32(c.maximumNoise) || !in.ReadU32(c.width) ||
        !in.ReadU32(c.height) || !in.ReadF64(c.radiusError) || !in.ReadF64(c.areaError) ||
        !in.ReadF64(c.intensityError) || !readText(in, c.path) || !in.ReadU32(imageCount) ||
        !in.HasRoomFor(imageCount, smallestImageBytes))
        return false;
    for (std::uint32_t i = 0; i < imageCount; ++i) {
        if (!readImage(in, c))
            return false;
    }
    if (!readText(in, c.comment) || !readTime(in, c.calibrationTime))
        return false;
    // The table has no count of its own: it is a fixed 256 entries, 1024 bytes.
    for (std::uint32_t& entry : c.area) {
        if (!in.ReadU32(entry))
            return false;
    }
    // A version-3 blob ends with the table, and the device model keeps the zeros from the reset.
    if (version >= firstVersionWithDeviceModel)
        return in.ReadU16(c.deviceModel.deviceType) && in.ReadU16(c.deviceModel.deviceSubtype);
    return true;
}

} // namespace

std::string zvkQZRCalibration::ToBinary() const
{
    if (!IsValid())
        return {};
    std::vector<std::uint8_t> bytes;
    zvkLittleEndianWriter out(bytes);
    out.U8(writtenVersion);
    out.U32(radius);
    out.U32(minimumNoise);
    out.U32(maximumNoise);
    out.U32(width);
    out.U32(height);
    out.F64(radiusError);
    out.F64(areaError);
    out.F64(intensityError);
    // A failure from here on drops the bytes written so far; the caller gets an empty blob, never
    // a partial one.
    if (!writeText(out, path) || images.size() > std::numeric_limits<std::uint32_t>::max())
        return {};
    out.U32(static_cast<std::uint32_t>(images.size()));
    for (const zvkQZRCalibrationImage& image : images) {
        if (!writeText(out, image.name) || !writeText(out, zvkDateTimeToIsoString(image.captureTime)))
            return {};
        out.F64(image.radiusError);
        out.F64(image.areaError);
        out.F64(image.intensityError);
    }
    if (!writeText(out, comment) || !writeText(out, zvkDateTimeToIsoString(calibrationTime)))
        return {};
    for (const std::uint32_t entry : area)
        out.U32(entry);
    out.U16(deviceModel.deviceType);
    out.U16(deviceModel.deviceSubtype);
    return std::string(bytes.begin(), bytes.end());
}

bool zvkQZRCalibration::FromBinary(std::string_view blob)
{
    // The reset comes first because AddImage compares folders with images already in the list.
    Reset();
    zvkBinaryReader in(blob.data(), blob.size());
    std::uint8_t version = 0;
    if (!in.ReadU8(version))
        return false;
    if (version < firstVersionRead)
        return true;
    if (!readFields(in, version, *this) || !IsValid()) {
        Reset();
        return false;
    }
    return true;
}

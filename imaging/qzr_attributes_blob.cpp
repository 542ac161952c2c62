// The attributes blob: sections of a tag byte, a u32 payload length and the
// payload, in a fixed order, ending in the tag 0xFF.
#include "imaging/qzr_attributes.h"

#include "foundation/binary_reader.h"
#include "foundation/date_time.h"
#include "imaging/little_endian_writer.h"
#include "imaging/numeric_truncation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <span>

namespace {

// Converts the present file attributes to a byte blob and back. Write lets writeSections append
// the sections and cuts the output back to its old size on failure. FromString wraps the blob in a
// reader for Read, which clears the record and hands one tag after another to ReadSection until
// the end tag. Each section reader first clears its own attribute, so a repeated section replaces
// the earlier one. Sections are accepted in whatever order they come, but a spline takes the
// centre known at that moment, and the position marker is compared with the reader's position.
constexpr std::uint32_t captureTimeLength = 14;

// Coordinates are stored as their low 16 bits.
std::int16_t low16(std::int32_t value)
{
    // Going through the unsigned type keeps the low bits as they are: -3 becomes 0xFFFD and reads
    // back as -3, while 70000 becomes 4464.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

// The length counts the payload alone, without the tag and the length field, and must match the
// bytes the caller appends next.
void beginSection(zvkLittleEndianWriter& out, std::uint8_t tag, std::uint32_t length)
{
    out.U8(tag);
    out.U32(length);
}

// The value's last width decimal digits; the callers' values fit.
void appendDigits(std::string& text, int value, int width)
{
    // The divisor starts at the highest wanted digit, so short values get leading zeros: 7 with
    // width 2 starts at 10 and gives "07".
    int divisor = 1;
    for (int i = 1; i < width; ++i)
        divisor *= 10;
    for (; divisor > 0; divisor /= 10)
        text += static_cast<char>('0' + value / divisor % 10);
}

// Year, month, day, hours, minutes and seconds as 4 + 5 × 2 digits.
std::string captureTimeDigits(const boost::posix_time::ptime& time)
{
    // Fractions of a second are not stored. A time that is not a date-time must not come here;
    // writeSections checks that first.
    const boost::gregorian::date date = time.date();
    const boost::posix_time::time_duration timeOfDay = time.time_of_day();
    std::string digits;
    appendDigits(digits, date.year(), 4);
    appendDigits(digits, date.month(), 2);
    appendDigits(digits, date.day(), 2);
    appendDigits(digits, static_cast<int>(timeOfDay.hours()), 2);
    appendDigits(digits, static_cast<int>(timeOfDay.minutes()), 2);
    appendDigits(digits, static_cast<int>(timeOfDay.seconds()), 2);
    return digits;
}

// An optional sign and at least one digit, nothing else.
bool readWholeNumber(std::string_view text, int& value)
{
    // The value is set only on success. The text has at most four characters here, so the sum
    // cannot overflow; a sign takes up one of them, and "+5" reads as 5.
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    if (i == text.size())
        return false;
    int number = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        number = number * 10 + (text[i] - '0');
    }
    value = negative ? -number : number;
    return true;
}

// The date must exist; the time of day is a duration added to its midnight,
// so hour 25 is a time of the next day. Not-a-date-time for anything else.
boost::posix_time::ptime captureTimeFromDigits(std::string_view digits)
{
    // The widths add up to 14, the section's fixed length, so each substr starts inside the text.
    static constexpr std::size_t widths[] = {4, 2, 2, 2, 2, 2};
    int parts[6];
    std::size_t start = 0;
    for (int i = 0; i < 6; ++i) {
        if (!readWholeNumber(digits.substr(start, widths[i]), parts[i]))
            return boost::posix_time::not_a_date_time;
        start += widths[i];
    }
    // The date is checked before it is built, because the Boost date constructor throws for a day
    // that does not exist. The zeros leave the time of day out of the check.
    if (!zvkIsValidDateTimeParts(parts[0], parts[1], parts[2], 0, 0, 0))
        return boost::posix_time::not_a_date_time;
    const boost::gregorian::date date(static_cast<unsigned short>(parts[0]), static_cast<unsigned short>(parts[1]),
                                      static_cast<unsigned short>(parts[2]));
    // "20240131250000" gives midnight of 31 January 2024 plus 25 hours, which is 1 February at
    // 01:00.
    return boost::posix_time::ptime(date) + boost::posix_time::hours(parts[3]) + boost::posix_time::minutes(parts[4]) +
        boost::posix_time::seconds(parts[5]);
}

// For sections of fixed size: the stated length must be exactly the expected one, so a longer
// payload is refused rather than skipped.
bool readLength(zvkBinaryReader& in, std::uint32_t expected)
{
    std::uint32_t length = 0;
    return in.ReadU32(length) && length == expected;
}

} // namespace

bool zvkQZRAttributes::writeSections(std::vector<std::uint8_t>& bytes) const
{
    // The vector may already hold other bytes; offsets and the size limit count from here, the
    // start of the blob.
    const std::size_t start = bytes.size();
    zvkLittleEndianWriter out(bytes);
    if (zvkIsValidDateTime(m_captureTime)) {
        beginSection(out, TagCaptureTime, captureTimeLength);
        out.Bytes(captureTimeDigits(m_captureTime));
    }
    // Only a centre placed by hand is stored, which is why readCentre can mark what it reads as
    // placed by hand.
    if (HasCentre() && m_centreByHand == 1) {
        beginSection(out, TagCentre, 4);
        out.I16(low16(m_centre.x));
        out.I16(low16(m_centre.y));
    }
    // The flag decides, not the value, since 0 is a valid orientation.
    if (m_hasOrientation) {
        beginSection(out, TagOrientation, 8);
        out.F64(m_orientation);
    }
    if (m_hasInitialOrientation) {
        beginSection(out, TagInitialOrientation, 8);
        out.F64(m_initialOrientation);
    }
    // As with the centre, only semiaxes set by hand go into the blob, and the reader sets the
    // by-hand flag again.
    if (m_semiaxes.a >= 1 && m_semiaxes.b >= 1 && m_ellipseByHand == 1) {
        beginSection(out, TagEllipseSemiaxes, 4);
        out.I16(low16(m_semiaxes.a));
        out.I16(low16(m_semiaxes.b));
    }
    if (m_spline.ContainsPoints()) {
        // The count has 16 bits: a spline beyond that keeps its first points.
        const auto count = static_cast<std::uint16_t>(
            std::min<std::int32_t>(m_spline.GetCount(), std::numeric_limits<std::uint16_t>::max()));
        // Two bytes for the count and four for each point: three points give a length of 14.
        // readSpline insists on this relation.
        beginSection(out, TagSpline, 2 + 4 * std::uint32_t{count});
        out.U16(count);
        for (std::int32_t i = 0; i < count; ++i) {
            const SPLINE_POINT* point = m_spline.GetPoint(i);
            out.I16(low16(zvkTruncateToInt32(point->x)));
            out.I16(low16(zvkTruncateToInt32(point->y)));
        }
    }
    if (HasCalibration()) {
        // The calibration is serialised before its section begins because the length stands in
        // front of the payload. A false return here leaves the earlier sections in the vector;
        // Write removes them.
        const std::string blob = m_calibration.ToBinary();
        if (blob.empty() || blob.size() > std::numeric_limits<std::uint32_t>::max())
            return false;
        beginSection(out, TagCalibration, static_cast<std::uint32_t>(blob.size()));
        out.Bytes(blob);
    }
    // One valid model is enough to write the section, and then both go in, since the payload is
    // always four 16-bit values.
    if (HasDeviceModel() || HasSecondDeviceModel()) {
        beginSection(out, TagDeviceModels, 8);
        out.U16(m_deviceModel.deviceType);
        out.U16(m_deviceModel.deviceSubtype);
        out.U16(m_secondDeviceModel.deviceType);
        out.U16(m_secondDeviceModel.deviceSubtype);
    }
    if (m_keptValue >= 0) {
        beginSection(out, TagKeptValue, 4);
        out.I32(m_keptValue);
    }
    if (m_hasPositionMarker) {
        // The marker comes last before the end tag, so that it covers the sections in front of it.
        // After a lone capture time of 1 + 4 + 14 = 19 bytes, its tag is at offset 19 and its
        // length field at 20, so it holds 20.
        out.U8(TagPositionMarker);
        // The marker holds the blob offset of its own length field.
        const std::size_t offset = out.Size() - start;
        out.U32(4);
        out.I32(static_cast<std::int32_t>(offset));
    }
    out.U8(TagEnd);
    // Lengths and the marker's offset are 32-bit fields.
    return bytes.size() - start <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
}

bool zvkQZRAttributes::Write(std::vector<std::uint8_t>& out, bool blobOnly) const
{
    // An empty record counts as success and adds nothing, not even an end tag, so callers tell it
    // from a failure by the return value.
    if (IsEmpty())
        return true;
    const std::size_t start = out.size();
    try {
        if (writeSections(out)) {
            if (!blobOnly) {
                // Taken before the tail is appended, so the length covers the blob with its end
                // tag but not the 17 bytes behind it. It fits because writeSections has limited
                // the blob's size.
                const auto blobLength = static_cast<std::uint32_t>(out.size() - start);
                zvkLittleEndianWriter tail(out);
                tail.U32(blobLength);
                tail.Bytes(TrailerMagic);
            }
            return true;
        }
    } catch (const std::bad_alloc&) {
    }
    // Reached when writeSections refuses and when memory runs out. Shrinking the vector needs no
    // memory and leaves the caller's earlier bytes in place.
    out.resize(start);
    return false;
}

std::string zvkQZRAttributes::ToString(bool blobOnly) const
{
    std::vector<std::uint8_t> bytes;
    // An empty record gives an empty string too, so the result alone does not tell it from a
    // failure.
    if (!Write(bytes, blobOnly))
        return {};
    return std::string(bytes.begin(), bytes.end());
}

bool zvkQZRAttributes::Read(zvkBinaryReader& in)
{
    // Old attributes must not mix with those of the new blob, because an absent attribute has no
    // section that would clear it.
    Reset();
    for (;;) {
        std::uint8_t tag = 0;
        // Running out of bytes before the end tag is a fault, even when the sections so far were
        // complete.
        if (!in.ReadU8(tag))
            return false;
        if (tag == TagEnd)
            return true;
        if (!ReadSection(tag, in))
            return false;
    }
}

bool zvkQZRAttributes::ReadSection(std::uint8_t tag, zvkBinaryReader& in)
{
    switch (tag) {
    case TagCaptureTime:
        return readCaptureTime(in);
    case TagCentre:
        return readCentre(in);
    case TagOrientation:
        return readOrientation(in, false);
    case TagInitialOrientation:
        return readOrientation(in, true);
    case TagEllipseSemiaxes:
        return readEllipseSemiaxes(in);
    case TagSpline:
        return readSpline(in);
    case TagCalibration:
        return readCalibration(in);
    case TagDeviceModels:
        return readDeviceModels(in);
    case TagKeptValue:
        return readKeptValue(in);
    case TagPositionMarker:
        return readPositionMarker(in);
    default:
        // An unknown tag ends the reading instead of being skipped by its length, so a new tag
        // needs a case here before blobs with it can be read.
        return false;
    }
}

bool zvkQZRAttributes::FromString(std::string_view blob)
{
    zvkBinaryReader in(blob.data(), blob.size());
    return Read(in);
}

// A malformed time is no fault of the blob: the time stays absent.
bool zvkQZRAttributes::readCaptureTime(zvkBinaryReader& in)
{
    ClearCaptureTime();
    char digits[captureTimeLength];
    if (!readLength(in, captureTimeLength) || !in.ReadBytes(digits, captureTimeLength))
        return false;
    // The digits may yield no time at all; the section still succeeds, and ReadFromOpenFile then
    // takes the file's creation time.
    SetCaptureTime(captureTimeFromDigits(std::string_view(digits, captureTimeLength)));
    return true;
}

bool zvkQZRAttributes::readCentre(zvkBinaryReader& in)
{
    SetCentre(-1, -1, 0);
    std::int16_t x = 0;
    std::int16_t y = 0;
    if (!readLength(in, 4) || !in.ReadI16(x) || !in.ReadI16(y))
        return false;
    SetCentre(x, y, 1);
    return true;
}

// Angles that are no finite number would never come into one turn.
bool zvkQZRAttributes::readOrientation(zvkBinaryReader& in, bool initial)
{
    // One reader serves both orientation sections, which differ only in tag and target. Both
    // fields are cleared before reading, so a bad section leaves the orientation absent.
    bool& present = initial ? m_hasInitialOrientation : m_hasOrientation;
    double& stored = initial ? m_initialOrientation : m_orientation;
    present = false;
    stored = 0.0;
    double value = 0.0;
    if (!readLength(in, 8) || !in.ReadF64(value) || !std::isfinite(value))
        return false;
    if (initial)
        SetInitialOrientation(value);
    else
        SetOrientation(value);
    return true;
}

bool zvkQZRAttributes::readEllipseSemiaxes(zvkBinaryReader& in)
{
    SetEllipseSemiaxes(-1, -1, 0);
    std::int16_t a = 0;
    std::int16_t b = 0;
    if (!readLength(in, 4) || !in.ReadI16(a) || !in.ReadI16(b))
        return false;
    SetEllipseSemiaxes(a, b, 1);
    return true;
}

// The points are read about the centre read so far, which the spline keeps.
bool zvkQZRAttributes::readSpline(zvkBinaryReader& in)
{
    ClearSpline();
    std::uint32_t length = 0;
    std::uint16_t count = 0;
    // The length must agree with the count, and the reader must hold four bytes for each point,
    // before the first point is read. A count of 0 with length 2 passes and leaves no spline.
    if (!in.ReadU32(length) || !in.ReadU16(count) || length != 4 * std::uint32_t{count} + 2 || !in.HasRoomFor(count, 4))
        return false;
    // Points gather in a local spline, so a fault halfway leaves the record without one rather
    // than with a part of it.
    SPLINE_DATA spline;
    // This is why writeSections puts the centre before the spline.
    spline.SetCentre(m_centre.x, m_centre.y, true);
    for (std::uint16_t i = 0; i < count; ++i) {
        std::int16_t x = 0;
        std::int16_t y = 0;
        if (!in.ReadI16(x) || !in.ReadI16(y) || !spline.AddPoint(x, y, false, 0))
            return false;
    }
    SetSpline(spline);
    return true;
}

bool zvkQZRAttributes::readCalibration(zvkBinaryReader& in)
{
    ClearCalibration();
    std::uint32_t length = 0;
    std::span<const std::uint8_t> blob;
    // The writer never stores an empty calibration, so a length of 0 is a fault.
    if (!in.ReadU32(length) || length < 1 || !in.ReadSpan(length, blob))
        return false;
    return m_calibration.FromBinary(std::string_view(reinterpret_cast<const char*>(blob.data()), blob.size()));
}

bool zvkQZRAttributes::readDeviceModels(zvkBinaryReader& in)
{
    m_deviceModel = zvkQZRDeviceModel();
    m_secondDeviceModel = zvkQZRDeviceModel();
    // All four values are read before a model is set; a payload that breaks off leaves both
    // absent.
    std::uint16_t values[4];
    if (!readLength(in, 8))
        return false;
    for (std::uint16_t& value : values) {
        if (!in.ReadU16(value))
            return false;
    }
    SetDeviceModel(values[0], values[1]);
    SetSecondDeviceModel(values[2], values[3]);
    return true;
}

bool zvkQZRAttributes::readKeptValue(zvkBinaryReader& in)
{
    m_keptValue = -1;
    std::int32_t value = 0;
    if (!readLength(in, 4) || !in.ReadI32(value))
        return false;
    // A negative number means absent and is no fault, matching the writer, which stores only
    // values from 0 up.
    if (value >= 0)
        m_keptValue = value;
    return true;
}

// The marker states the blob offset of its own length field: bytes inserted
// or lost before it show.
bool zvkQZRAttributes::readPositionMarker(zvkBinaryReader& in)
{
    m_hasPositionMarker = false;
    // Must be taken before readLength moves the reader on; with the tag just read, this is the
    // offset that writeSections stored.
    const std::size_t lengthOffset = in.GetPosition();
    std::int32_t value = 0;
    // Negative values are refused before the cast, which would turn them into huge offsets.
    if (!readLength(in, 4) || !in.ReadI32(value) || value < 0 || static_cast<std::size_t>(value) != lengthOffset)
        return false;
    m_hasPositionMarker = true;
    return true;
}

// Shows the attributes trailer at the end of an image or video file section
// by section, as the program reads it, and why reading stops. For looking at
// files of the capture program and at what the program writes.
#include "foundation/binary_reader.h"
#include "foundation/date_time.h"
#include "foundation/file.h"
#include "imaging/qzr_attributes.h"

#include <cinttypes>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

const char* sectionName(std::uint8_t tag)
{
    // nullptr marks a tag as unknown, and dumpSections stops on it. The end tag has no name here
    // either, so it must be tested before this lookup. A new section type needs a case here and
    // one in printValue.
    switch (tag) {
    case zvkQZRAttributes::TagCaptureTime:
        return "capture time";
    case zvkQZRAttributes::TagCentre:
        return "centre by hand";
    case zvkQZRAttributes::TagOrientation:
        return "orientation";
    case zvkQZRAttributes::TagInitialOrientation:
        return "initial orientation";
    case zvkQZRAttributes::TagEllipseSemiaxes:
        return "semi-axes by hand";
    case zvkQZRAttributes::TagSpline:
        return "spline";
    case zvkQZRAttributes::TagCalibration:
        return "calibration";
    case zvkQZRAttributes::TagDeviceModels:
        return "device models";
    case zvkQZRAttributes::TagKeptValue:
        return "kept value";
    case zvkQZRAttributes::TagPositionMarker:
        return "position marker";
    default:
        return nullptr;
    }
}

std::string timeText(const boost::posix_time::ptime& time)
{
    // An empty result of the conversion is shown as "none", so the output has no blank where a
    // time belongs.
    const std::string text = zvkDateTimeToIsoString(time);
    return text.empty() ? "none" : text;
}

void printAngle(double angle)
{
    std::printf("%.6f rad (%.3f degrees)", angle, angle * 180 / std::numbers::pi);
}

void printModel(const zvkQZRDeviceModel& model)
{
    std::printf("(%u, %u)%s", model.deviceType, model.deviceSubtype,
                zvkQZRAttributes::IsValidDeviceModel(model) ? "" : " not valid");
}

void printCalibration(const zvkQZRCalibration& c, std::uint8_t version)
{
    // A calibration that is not valid shows just its version, since its other fields would say
    // nothing reliable.
    if (!c.IsValid()) {
        std::printf("version %u: taken as no calibration", version);
        return;
    }
    // The strings made by timeText are temporaries; they live until the end of this whole call, so
    // their c_str() pointers hold while printf reads them.
    std::printf("version %u, radius %" PRIu32 ", noise %" PRIu32 "..%" PRIu32 ", %" PRIu32 " x %" PRIu32
                ", errors %g/%g/%g %%, %zu images in \"%s\", latest %s, calibrated %s, device ",
                version, c.radius, c.minimumNoise, c.maximumNoise, c.width, c.height, c.radiusError, c.areaError,
                c.intensityError, c.images.size(), c.path.c_str(), timeText(c.latestCaptureTime).c_str(),
                timeText(c.calibrationTime).c_str());
    printModel(c.deviceModel);
    std::printf(", area[0] %" PRIu32 ", noise level %u, comment \"%s\"", c.GetZeroLevelArea(), c.GetNoiseLevel(),
                c.comment.c_str());
}

// The value a section left in the record.
void printValue(std::uint8_t tag, const zvkQZRAttributes& a, const std::string& blob, std::size_t lengthOffset)
{
    // Expects that ReadSection has just accepted this tag, because the values come from the record
    // and not from the bytes. The line is left open; the caller ends it.
    switch (tag) {
    case zvkQZRAttributes::TagCaptureTime:
        std::printf("%s",
                    zvkIsValidDateTime(a.GetCaptureTime()) ? timeText(a.GetCaptureTime()).c_str()
                                                           : "not a valid date: no capture time");
        break;
    case zvkQZRAttributes::TagCentre:
        std::printf("(%d, %d)%s", a.GetCentre().x, a.GetCentre().y, a.HasCentre() ? "" : ": no centre");
        break;
    case zvkQZRAttributes::TagOrientation:
        printAngle(a.GetOrientation());
        break;
    case zvkQZRAttributes::TagInitialOrientation:
        printAngle(a.GetInitialOrientation());
        break;
    case zvkQZRAttributes::TagEllipseSemiaxes:
        std::printf("a %d, b %d%s", a.GetEllipseSemiaxes().a, a.GetEllipseSemiaxes().b,
                    a.HasEllipse() ? "" : ": no ellipse");
        break;
    case zvkQZRAttributes::TagSpline: {
        const SPLINE_DATA& spline = a.GetSpline();
        std::printf("%d points", spline.GetCount());
        for (std::int32_t i = 0; i < spline.GetCount(); ++i)
            std::printf(" (%g, %g)", spline.GetPoint(i)->x, spline.GetPoint(i)->y);
        break;
    }
    case zvkQZRAttributes::TagCalibration:
        // The version is taken from the blob itself: 4 length bytes, then the first byte of the
        // payload. With the length field at 11 it is the byte at 15.
        printCalibration(a.GetCalibration(), static_cast<std::uint8_t>(blob[lengthOffset + 4]));
        break;
    case zvkQZRAttributes::TagDeviceModels:
        printModel(a.GetDeviceModel());
        std::printf(", second ");
        printModel(a.GetSecondDeviceModel());
        break;
    case zvkQZRAttributes::TagKeptValue:
        std::printf("%" PRId32 "%s", a.GetKeptValue(), a.GetKeptValue() < 0 ? ": absent" : "");
        break;
    case zvkQZRAttributes::TagPositionMarker:
        // The number shown is the offset of the length field. printRejection covers a marker that
        // holds another one.
        std::printf("offset %zu, matches", lengthOffset);
        break;
    }
}

// Why a section was rejected, as far as its length and value show it.
void printRejection(std::uint8_t tag, const std::string& blob, std::size_t lengthOffset)
{
    // A second reader over the same blob goes back to the length field, so the result does not
    // depend on where the failed ReadSection left the first reader.
    zvkBinaryReader in(blob.data(), blob.size());
    std::uint32_t length = 0;
    std::int32_t value = 0;
    if (!in.Seek(lengthOffset) || !in.ReadU32(length)) {
        std::printf("  stops: the blob ends inside the length of section %u at %zu\n", tag, lengthOffset);
        return;
    }
    // Only a marker of the right length whose value can be read gets this message. One with length
    // 5, or cut short, falls through to the general message below.
    if (tag == zvkQZRAttributes::TagPositionMarker && length == 4 && in.ReadI32(value)) {
        std::printf("  stops: the position marker holds %" PRId32 " but its length field is at %zu\n", value,
                    lengthOffset);
        return;
    }
    std::printf("  stops: section %u (%s) at %zu with length %" PRIu32 " is rejected: wrong length, "
                "cut short or a bad value\n",
                tag, sectionName(tag), lengthOffset, length);
}

// Says why an open file has no trailer.
void explainMissingTrailer(zvkFile& file, std::uint64_t fileSize)
{
    // This test must come first: with a shorter file the unsigned subtraction below would wrap
    // round to a huge offset.
    if (fileSize < zvkQZRAttributes::TrailerTailSize) {
        std::printf("no trailer: the file is shorter than %" PRIu64 " bytes\n", zvkQZRAttributes::TrailerTailSize);
        return;
    }
    // The tail is the blob length in 4 bytes followed by the magic text, and it ends the file.
    std::string tail(zvkQZRAttributes::TrailerTailSize, '\0');
    file.Seek(static_cast<std::int64_t>(fileSize - tail.size()), zvkFile::FromBeginning);
    if (!file.Read(tail.data(), tail.size())) {
        std::printf("no trailer: the end of the file cannot be read\n");
        return;
    }
    if (tail.substr(4) != zvkQZRAttributes::TrailerMagic) {
        std::printf("no trailer: the file does not end in \"%s\"\n",
                    std::string(zvkQZRAttributes::TrailerMagic).c_str());
        return;
    }
    zvkBinaryReader in(tail.data(), 4);
    std::uint32_t blobLength = 0;
    in.ReadU32(blobLength);
    std::printf("blob length (L): %" PRIu32 "\n", blobLength);
    // Size, magic and an empty blob are dealt with by now, so the last message is reached by
    // elimination; the length is printed above for comparison with the file size.
    if (blobLength == 0)
        std::printf("no trailer: the blob is empty\n");
    else
        std::printf("no trailer: %" PRIu64 " + L exceeds the file size\n", zvkQZRAttributes::TrailerTailSize);
}

// Walks the sections as the record's reader does; true when it reaches the
// end byte.
bool dumpSections(const std::string& blob)
{
    // One record collects the sections of the whole walk, so the checks after the loop can ask
    // what was found.
    zvkQZRAttributes attributes;
    zvkBinaryReader in(blob.data(), blob.size());
    for (;;) {
        // Taken before the read, which moves the position past the tag.
        const std::size_t tagOffset = in.GetPosition();
        std::uint8_t tag = 0;
        if (!in.ReadU8(tag)) {
            std::printf("  stops: the blob ends at %zu without the end byte 0xFF\n", tagOffset);
            return false;
        }
        // Bytes after the end tag are counted and reported, but do not make the walk fail.
        if (tag == zvkQZRAttributes::TagEnd) {
            std::printf("  end byte at %zu", tagOffset);
            if (!in.IsAtEnd())
                std::printf(", %zu bytes after it ignored", in.GetRemaining());
            std::printf("\n");
            break;
        }
        if (!sectionName(tag)) {
            std::printf("  stops: unknown tag %u at %zu\n", tag, tagOffset);
            return false;
        }
        const std::size_t lengthOffset = in.GetPosition();
        // ReadSection starts at the length field, as the tag is already consumed, and on success
        // leaves the reader at the next tag. After a failure the next tag cannot be located, so
        // the walk ends.
        if (!attributes.ReadSection(tag, in)) {
            printRejection(tag, blob, lengthOffset);
            return false;
        }
        // The payload length is worked out from the distance read: with the length field at 11 and
        // the reader now at 23, 23 - 11 - 4 = 8 bytes.
        std::printf("  tag %u (%s) at %zu, length %zu: ", tag, sectionName(tag), tagOffset,
                    in.GetPosition() - lengthOffset - 4);
        printValue(tag, attributes, blob, lengthOffset);
        std::printf("\n");
    }
    // These two notes tell how the program treats the file. They do not change the result: a
    // trailer without either section still reads.
    if (!zvkIsValidDateTime(attributes.GetCaptureTime()))
        std::printf("no capture time: the program takes the file's creation time\n");
    if (!attributes.HasPositionMarker())
        std::printf("no position marker: the program does not load this file as an image\n");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: qzr_trailer_dump FILE\n"
                   "Shows the attributes trailer at the end of FILE section by section.\n"
                   "Exit status 0 when the trailer reads, else 1.\n",
                   stderr);
        return 1;
    }
    zvkFile file;
    if (!file.OpenRegular(argv[1])) {
        std::fprintf(stderr, "qzr_trailer_dump: cannot open %s\n", argv[1]);
        return 1;
    }
    const std::uint64_t fileSize = file.GetSize();
    std::printf("file size: %" PRIu64 "\n", fileSize);
    const std::string blob = zvkQZRAttributes::ReadTrailerBlob(file);
    // An empty blob stands for each kind of missing trailer. The explanation seeks from the
    // beginning of the file, so the position left by ReadTrailerBlob does not matter.
    if (blob.empty()) {
        explainMissingTrailer(file, fileSize);
        return 1;
    }
    std::printf("blob length (L): %zu\n", blob.size());
    // The blob lies directly before the tail: in a file of 1000 bytes, a blob of 100 starts at 900
    // less the tail size.
    std::printf("blob offset: %" PRIu64 "\n", fileSize - zvkQZRAttributes::TrailerTailSize - blob.size());
    if (!dumpSections(blob))
        return 1;
    std::printf("the trailer reads\n");
    return 0;
}

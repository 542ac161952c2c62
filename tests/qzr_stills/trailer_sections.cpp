/*
 * Takes the attribute trailer off the end of a still file and reads it back. TrailerBlobOfFile
 * finds the closing magic, steps back over a u32 length and copies out the bytes before it.
 * SplitSections walks such a blob as tag, u32 length and payload until the end tag, while
 * ReadCalibration reads a calibration blob field by field in stored order. Bytes that don't fit
 * give nullopt, never a partial result.
 */
#include "tests/qzr_stills/trailer_sections.h"

#include "foundation/binary_reader.h"
#include "foundation/text_conversion.h"

#include <cstring>

namespace {

constexpr char magic[] = "QZRATTRIBUTES";
// Leaves off the literal's terminating zero, so 13 bytes are compared, not 14.
constexpr std::size_t magicSize = sizeof(magic) - 1;

bool readText(zvkBinaryReader& in, std::string& text)
{
    std::uint32_t count = 0;
    std::u16string units;
    if (!in.ReadU32(count) || !in.ReadUtf16(count, units))
        return false;
    text = zvkWideToNarrow(units);
    return true;
}

int number(const std::string& text, std::size_t at, std::size_t count)
{
    return std::stoi(text.substr(at, count));
}

bool readTime(zvkBinaryReader& in, std::optional<StillDateTime>& time)
{
    std::string text;
    if (!readText(in, text))
        return false;
    // An empty text means no time was stored. That counts as success, so the fields after it are
    // still read.
    if (text.empty()) {
        time.reset();
        return true;
    }
    // "20080226T125756" has 15 characters with the T at index 8, and splits into 2008, 2, 26 and
    // 12, 57, 56.
    if (text.size() != 15 || text[8] != 'T')
        return false;
    time = StillDateTime{number(text, 0, 4), number(text, 4, 2),  number(text, 6, 2),
                         number(text, 9, 2), number(text, 11, 2), number(text, 13, 2)};
    return true;
}

} // namespace

std::optional<std::vector<std::uint8_t>> TrailerBlobOfFile(const std::vector<std::uint8_t>& file)
{
    // The size is tested first, because the memcmp address would otherwise lie before the buffer.
    // The smallest file that passes has 17 bytes and gives an empty blob.
    if (file.size() < magicSize + 4 || std::memcmp(file.data() + file.size() - magicSize, magic, magicSize) != 0)
        return std::nullopt;
    zvkBinaryReader in(file);
    std::uint32_t length = 0;
    // The length may cover at most what precedes its own field: in a 100-byte file the field
    // starts at 83, so 83 is the largest accepted. This keeps end - length inside the file.
    if (!in.Seek(file.size() - magicSize - 4) || !in.ReadU32(length) || length > file.size() - magicSize - 4)
        return std::nullopt;
    const auto end = file.end() - static_cast<std::ptrdiff_t>(magicSize + 4);
    return std::vector<std::uint8_t>(end - length, end);
}

std::optional<std::vector<TrailerSection>> SplitSections(const std::vector<std::uint8_t>& blob)
{
    zvkBinaryReader in(blob);
    std::vector<TrailerSection> sections;
    std::uint8_t tag = 0;
    while (in.ReadU8(tag)) {
        // The end tag has no length or payload, and bytes after it are not looked at.
        if (tag == 0xFF)
            return sections;
        TrailerSection section;
        section.tag = tag;
        section.lengthOffset = static_cast<std::uint32_t>(in.GetPosition());
        std::uint32_t length = 0;
        std::span<const std::uint8_t> payload;
        if (!in.ReadU32(length) || !in.ReadSpan(length, payload))
            return std::nullopt;
        section.payload.assign(payload.begin(), payload.end());
        sections.push_back(std::move(section));
    }
    return std::nullopt;
}

std::optional<StillCalibration> ReadCalibration(const std::vector<std::uint8_t>& blob)
{
    zvkBinaryReader in(blob);
    StillCalibration c;
    std::uint8_t version = 0;
    std::uint32_t imageCount = 0;
    bool ok = in.ReadU8(version) && version == 4 && in.ReadU32(c.radius) && in.ReadU32(c.minimumNoise) &&
        in.ReadU32(c.maximumNoise) && in.ReadU32(c.width) && in.ReadU32(c.height) && in.ReadF64(c.radiusError) &&
        in.ReadF64(c.areaError) && in.ReadF64(c.intensityError) && readText(in, c.path) && in.ReadU32(imageCount);
    // Testing ok in the condition ends the loop at the first image that can't be read, however
    // large imageCount is.
    for (std::uint32_t i = 0; ok && i < imageCount; ++i) {
        StillCalibrationImage image;
        ok = readText(in, image.name) && readTime(in, image.captureTime) && in.ReadF64(image.radiusError) &&
            in.ReadF64(image.areaError) && in.ReadF64(image.intensityError);
        c.images.push_back(image);
    }
    ok = ok && readText(in, c.comment) && readTime(in, c.calibrationTime);
    for (std::uint32_t& area : c.area)
        ok = ok && in.ReadU32(area);
    ok = ok && in.ReadU16(c.deviceModel.type) && in.ReadU16(c.deviceModel.subtype) && in.IsAtEnd();
    if (!ok)
        return std::nullopt;
    return c;
}

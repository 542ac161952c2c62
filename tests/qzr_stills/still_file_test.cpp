/*
 * Checks the synthetic still files byte by byte: an 8-bit grey BMP, optionally followed by a
 * trailer of attributes. GenerateStill makes the picture, StillFileBytes adds the headers and the
 * trailer, and TrailerBlobOfFile with SplitSections takes the trailer apart again into tagged
 * sections. Some expected bytes are spelled out here, so that writer and reader cannot agree on a
 * wrong layout there; other checks are round trips. The last test compares a file on disk with the
 * bytes built in memory.
 */
#include "tests/qzr_stills/trailer_sections.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"
#include "tools/synthetic_stills/still_file.h"

#include "foundation/binary_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<std::uint8_t> tagsOf(const std::vector<TrailerSection>& sections)
{
    std::vector<std::uint8_t> tags;
    for (const TrailerSection& section : sections)
        tags.push_back(section.tag);
    return tags;
}

std::vector<std::uint8_t> fileOf(const StillAttributes& attributes)
{
    // A small picture is enough where only the trailer matters.
    return StillFileBytes(GenerateStill(StandardStill(32, 24)), attributes);
}

} // namespace

TEST(StillFile, BmpHeadersGreyRampAndBottomUpRows)
{
    // Rows are padded to a multiple of four bytes: a width of 5 gives a stride of 8, and 641 gives
    // 644.
    const struct {
        int width, height;
        std::uint32_t stride;
    } cases[] = {
        {1, 1, 4}, {3, 2, 4}, {5, 1, 8}, {320, 240, 320}, {641, 3, 644},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const StillPicture picture = GenerateStill(StandardStill(c.width, c.height));
        const std::vector<std::uint8_t> file = StillFileBytes(picture, {});
        // 1064 is the 40-byte header plus 256 palette entries of 4 bytes. For 5 by 1 this makes
        // 1064 + 8 = 1072, and 1086 with the 14-byte file header.
        const std::uint32_t dibSize = 1064 + c.stride * c.height;
        ASSERT_EQ(file.size(), 14 + dibSize); // no attributes: no trailer

        zvkBinaryReader in(file);
        std::uint16_t magic, reserved1, reserved2, planes, bits;
        std::uint32_t fileSize, pixelOffset, headerSize, compression, imageSize, used, important;
        std::int32_t width, height, xPerMetre, yPerMetre;
        // The reads must follow the field order of the file, since each one moves the reader on;
        // the first failure ends the test.
        ASSERT_TRUE(in.ReadU16(magic) && in.ReadU32(fileSize) && in.ReadU16(reserved1) && in.ReadU16(reserved2) &&
                    in.ReadU32(pixelOffset) && in.ReadU32(headerSize) && in.ReadI32(width) && in.ReadI32(height) &&
                    in.ReadU16(planes) && in.ReadU16(bits) && in.ReadU32(compression) && in.ReadU32(imageSize) &&
                    in.ReadI32(xPerMetre) && in.ReadI32(yPerMetre) && in.ReadU32(used) && in.ReadU32(important));
        EXPECT_EQ(magic, 0x4D42);
        EXPECT_EQ(fileSize, 14 + dibSize);
        EXPECT_EQ(reserved1 + reserved2, 0);
        EXPECT_EQ(pixelOffset, 1078u);
        EXPECT_EQ(headerSize, 40u);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(planes, 1);
        EXPECT_EQ(bits, 8);
        EXPECT_EQ(compression, 0u);
        EXPECT_EQ(imageSize, c.stride * c.height);
        EXPECT_EQ(xPerMetre + yPerMetre, 0);
        EXPECT_EQ(used, 256u);
        EXPECT_EQ(important, 256u);
        for (int i = 0; i < 256; ++i) {
            // The palette starts after the headers of 14 and 40 bytes; entry 255 ends at byte
            // 1077, just before the pixels.
            const std::size_t entry = 54 + 4 * i;
            ASSERT_EQ(file[entry], i);
            ASSERT_EQ(file[entry + 1], i);
            ASSERT_EQ(file[entry + 2], i);
            ASSERT_EQ(file[entry + 3], 0);
        }
        for (int row = 0; row < c.height; ++row) {
            const std::size_t start = 1078 + row * c.stride;
            // A positive height means that the bottom row comes first, so file row 0 holds picture
            // row height - 1.
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(file[start + x], picture.At(x, c.height - 1 - row)) << "row " << row << ", x " << x;
            for (std::uint32_t pad = c.width; pad < c.stride; ++pad)
                ASSERT_EQ(file[start + pad], 0);
        }
        // The packed form is the same bytes without the 14-byte file header.
        EXPECT_EQ(PackedDib(picture), std::vector<std::uint8_t>(file.begin() + 14, file.end()));
    }
}

TEST(StillFile, EndsInMagicWithTheBlobLength)
{
    const StillPicture picture = GenerateStill(StandardStill(320, 240));
    const std::vector<std::uint8_t> file = StillFileBytes(picture, StandardAttributes());
    const std::vector<std::uint8_t> blob = TrailerBlob(StandardAttributes());
    ASSERT_FALSE(blob.empty());
    EXPECT_EQ(blob.back(), 0xFF);
    EXPECT_EQ(file.size(), 14 + DibLayout(320, 240).size + blob.size() + 4 + 13);
    EXPECT_EQ(std::string(file.end() - 13, file.end()), "QZRATTRIBUTES");
    zvkBinaryReader in(file);
    std::uint32_t length = 0;
    // The length stands before the 13 letters of the magic, 4 + 13 = 17 bytes from the end, so the
    // blob can be found without parsing the picture.
    ASSERT_TRUE(in.Seek(file.size() - 17) && in.ReadU32(length));
    EXPECT_EQ(length, blob.size());
    EXPECT_EQ(TrailerBlobOfFile(file), blob);
}

TEST(StillFile, SectionsReadBackInWritingOrder)
{
    StillAttributes attributes = StandardAttributes();
    // 40000 is above 32767, so as a signed 16-bit value it becomes 40000 - 65536 = -25536. The
    // standard attributes have no centre, so section 2 appears only because of this line.
    attributes.handCentre = StillAttributes::Point{40000, 10};
    attributes.deviceModels = std::array<StillDeviceModel, 2>{StillDeviceModel{1, 9}, StillDeviceModel{2, 8}};

    const auto blob = TrailerBlobOfFile(fileOf(attributes));
    ASSERT_TRUE(blob);
    const auto sections = SplitSections(*blob);
    ASSERT_TRUE(sections);
    ASSERT_EQ(tagsOf(*sections), (std::vector<std::uint8_t>{1, 2, 6, 7, 16}));

    const auto& s = *sections;
    EXPECT_EQ(std::string(s[0].payload.begin(), s[0].payload.end()), "20080226125756");
    // The centre's coordinates as their low 16 bits: 40000 reads back negative.
    EXPECT_EQ(s[1].payload, (std::vector<std::uint8_t>{0x40, 0x9C, 10, 0}));
    EXPECT_EQ(ReadCalibration(s[2].payload), StandardCalibration());
    EXPECT_EQ(s[3].payload, (std::vector<std::uint8_t>{1, 0, 9, 0, 2, 0, 8, 0}));
    // The marker holds the blob offset of its own length field.
    zvkBinaryReader marker(s[4].payload);
    std::int32_t offset = 0;
    ASSERT_TRUE(marker.ReadI32(offset) && marker.IsAtEnd());
    EXPECT_EQ(static_cast<std::uint32_t>(offset), s[4].lengthOffset);
    // The tag byte stands right before the length field.
    EXPECT_EQ((*blob)[offset - 1], 16);
}

TEST(StillFile, ChosenSectionsOnly)
{
    StillAttributes markerOnly;
    markerOnly.positionMarker = true;
    // Tag 16, length 4, then the offset 1, because the length field follows the tag at offset 0,
    // and the closing 0xFF.
    EXPECT_EQ(TrailerBlob(markerOnly), (std::vector<std::uint8_t>{16, 4, 0, 0, 0, 1, 0, 0, 0, 0xFF}));

    StillAttributes withoutMarker = StandardAttributes();
    withoutMarker.positionMarker = false;
    const auto sections = SplitSections(TrailerBlob(withoutMarker));
    ASSERT_TRUE(sections);
    EXPECT_EQ(tagsOf(*sections), (std::vector<std::uint8_t>{1, 6, 7}));

    const StillAttributes nothing;
    // Without attributes even the length and the magic are left out, so the file is a plain BMP.
    EXPECT_TRUE(Trailer(nothing).empty());
    EXPECT_FALSE(TrailerBlobOfFile(fileOf(nothing)));
}

TEST(StillFile, CalibrationBlobFollowsTheFieldTable)
{
    // One image, a path of 7 characters, a name of 5, both times known, no
    // comment: 1205 bytes.
    StillCalibration c;
    c.radius = 60;
    c.width = 320;
    c.height = 240;
    c.path = "/cal/a/";
    // These numbers are exact in binary, so the round trip can be compared for equality.
    c.images = {{"a.bmp", StillDateTime{2008, 1, 1, 12, 0, 0}, 1.5, 2.0, 3.0}};
    c.calibrationTime = StillDateTime{2008, 1, 2, 9, 30, 15};
    EXPECT_EQ(CalibrationBlob(c).size(), 1205u);
    EXPECT_EQ(ReadCalibration(CalibrationBlob(c)), c);

    // Unknown times are empty texts; the comment goes as UTF-16.
    c.images[0].captureTime.reset();
    c.calibrationTime.reset();
    c.comment = "Тест";
    // Each missing time saves 30 bytes and the four letters add 2 each: 1205 - 60 + 8 = 1153.
    EXPECT_EQ(CalibrationBlob(c).size(), 1205u - 2 * 30 + 4 * 2);
    EXPECT_EQ(ReadCalibration(CalibrationBlob(c)), c);
}

TEST(StillFile, StandardCalibrationIsComplete)
{
    const StillCalibration& c = StandardCalibration();
    EXPECT_GT(c.radius, 0u);
    EXPECT_LT(c.minimumNoise, c.maximumNoise);
    EXPECT_EQ(c.width, 320u);
    EXPECT_EQ(c.height, 240u);
    EXPECT_FALSE(c.images.empty());
    // Level 0 covers all 76800 pixels, and a higher level cannot cover more than the one below it.
    EXPECT_EQ(c.area[0], 320u * 240u);
    for (int level = 1; level < 256; ++level)
        ASSERT_LE(c.area[level], c.area[level - 1]);
    EXPECT_GT(c.area[100], 0u);
}

TEST(StillFile, WritesTheFileBytes)
{
    TempDir dir;
    const StillPicture picture = GenerateStill(StandardStill(32, 24));
    ASSERT_TRUE(WriteStillFile(dir / "still.bmp", picture, StandardAttributes()));
    const std::string written = readFileBytes(dir / "still.bmp");
    const std::vector<std::uint8_t> expected = StillFileBytes(picture, StandardAttributes());
    EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), expected);
    // The missing folder is not made; the write reports failure.
    EXPECT_FALSE(WriteStillFile(dir / "missing" / "still.bmp", picture, StandardAttributes()));
}

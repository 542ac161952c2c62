/*
 * Feeds zvkBinaryReader small byte arrays and checks the values, the results and the position. A
 * read either takes its full size and moves past it, or returns false and leaves the position
 * where it was, so a caller can go on from there. The tests go from byte order and short data to
 * counts that would overflow, empty data, views into the source and the nesting limit.
 */
#include "foundation/binary_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

TEST(BinaryReader, ReadsLittleEndianValuesInOrder)
{
    // The values follow one another without padding, so a read of the wrong size would shift all
    // later ones. The low byte comes first: 0x34, 0x12 gives 0x1234.
    const std::vector<std::uint8_t> bytes = {
        0xFE,                                           // u8
        0x34, 0x12,                                     // u16
        0xFF, 0xFF, 0xFF, 0xFF,                         // i32 -1
        0x78, 0x56, 0x34, 0x12,                         // u32
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, // u64
        0x00, 0x00, 0xC0, 0x3F,                         // f32 1.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0, // f64 -2.5
        0x80,                                           // i8 -128
        0x00, 0x80,                                     // i16 -32768
        0x61, 0x00, 0x16, 0x04,                         // UTF-16 "aЖ"
    };
    zvkBinaryReader reader(bytes);
    std::uint8_t u8;
    std::uint16_t u16;
    std::int32_t i32;
    std::uint32_t u32;
    std::uint64_t u64;
    float f32;
    double f64;
    std::int8_t i8;
    std::int16_t i16;
    std::u16string text;
    ASSERT_TRUE(reader.ReadU8(u8));
    ASSERT_TRUE(reader.ReadU16(u16));
    ASSERT_TRUE(reader.ReadI32(i32));
    ASSERT_TRUE(reader.ReadU32(u32));
    ASSERT_TRUE(reader.ReadU64(u64));
    ASSERT_TRUE(reader.ReadF32(f32));
    ASSERT_TRUE(reader.ReadF64(f64));
    ASSERT_TRUE(reader.ReadI8(i8));
    ASSERT_TRUE(reader.ReadI16(i16));
    // The count is in UTF-16 units, not bytes: 2 units take the last 4 bytes.
    ASSERT_TRUE(reader.ReadUtf16(2, text));
    EXPECT_EQ(u8, 0xFE);
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(i32, -1);
    EXPECT_EQ(u32, 0x12345678u);
    EXPECT_EQ(u64, 0x0102030405060708ull);
    EXPECT_EQ(f32, 1.5f);
    EXPECT_EQ(f64, -2.5);
    EXPECT_EQ(i8, -128);
    EXPECT_EQ(i16, -32768);
    EXPECT_EQ(text, u"a\u0416");
    EXPECT_TRUE(reader.IsAtEnd());
    EXPECT_FALSE(reader.ReadU8(u8));
}

TEST(BinaryReader, ShortReadFailsWithoutMoving)
{
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    zvkBinaryReader reader(bytes);
    // 77 here and "kept" below are marks that show whether a failed read stored anything.
    std::uint32_t u32 = 77;
    EXPECT_FALSE(reader.ReadU32(u32));
    EXPECT_EQ(u32, 77u);
    EXPECT_EQ(reader.GetPosition(), 0u);
    std::uint8_t block[4] = {};
    EXPECT_FALSE(reader.ReadBytes(block, 4));
    std::u16string text = u"kept";
    EXPECT_FALSE(reader.ReadUtf16(2, text));
    EXPECT_EQ(text, u"kept");
    // Moves are bounded like reads: with 3 bytes, 4 lies past the end both as a step and as a
    // position.
    EXPECT_FALSE(reader.Skip(4));
    EXPECT_FALSE(reader.Seek(4));
    EXPECT_EQ(reader.GetPosition(), 0u);

    std::uint16_t u16;
    ASSERT_TRUE(reader.ReadU16(u16));
    EXPECT_EQ(reader.GetRemaining(), 1u);
    EXPECT_FALSE(reader.ReadU16(u16));
    EXPECT_EQ(reader.GetPosition(), 2u);
}

TEST(BinaryReader, HugeCountsAreRefusedBeforeAnythingIsReserved)
{
    const std::vector<std::uint8_t> bytes(8, 0);
    zvkBinaryReader reader(bytes);
    const std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    EXPECT_FALSE(reader.HasRoomFor(huge, 8)); // the product would wrap
    // 2^63 times 2 wraps to exactly 0 in 64 bits, so a check by multiplication would find room in
    // any data.
    EXPECT_FALSE(reader.HasRoomFor(huge / 2 + 1, 2));
    EXPECT_TRUE(reader.HasRoomFor(4, 2));
    EXPECT_FALSE(reader.HasRoomFor(5, 2));
    // Items of size zero need no bytes, so any count fits; a check that divides by the size must
    // treat zero apart.
    EXPECT_TRUE(reader.HasRoomFor(huge, 0));
    std::u16string text;
    EXPECT_FALSE(reader.ReadUtf16(0x80000000u, text)); // 2 * count wraps in 32 bits
    EXPECT_FALSE(reader.ReadUtf16(huge, text));
    EXPECT_EQ(text.capacity(), std::u16string().capacity());
    EXPECT_FALSE(reader.Skip(huge));
    EXPECT_EQ(reader.GetPosition(), 0u);
}

TEST(BinaryReader, EmptyDataAllowsOnlyEmptyReads)
{
    // A null pointer with length zero is valid data. Reading zero units succeeds and clears the
    // old text.
    zvkBinaryReader reader(nullptr, 0);
    std::u16string text = u"x";
    EXPECT_TRUE(reader.ReadUtf16(0, text));
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(reader.ReadBytes(nullptr, 0));
    std::span<const std::uint8_t> span;
    EXPECT_TRUE(reader.ReadSpan(0, span));
    EXPECT_TRUE(span.empty());
    std::uint8_t u8;
    EXPECT_FALSE(reader.ReadU8(u8));
}

TEST(BinaryReader, SpanGivesTheNextBytesInPlace)
{
    const std::vector<std::uint8_t> bytes = {9, 8, 7, 6};
    zvkBinaryReader reader(bytes);
    std::span<const std::uint8_t> span;
    ASSERT_TRUE(reader.Skip(1));
    ASSERT_TRUE(reader.ReadSpan(2, span));
    // The span points into the source array, so it must not outlive those bytes.
    EXPECT_EQ(span.data(), bytes.data() + 1);
    EXPECT_EQ(span.size(), 2u);
    EXPECT_FALSE(reader.ReadSpan(2, span));
    EXPECT_EQ(reader.GetPosition(), 3u);
}

TEST(BinaryReader, NestingStopsAtTheDepthLimit)
{
    zvkBinaryReader reader(nullptr, 0, 2);
    EXPECT_TRUE(reader.Enter());
    EXPECT_TRUE(reader.Enter());
    // A refused Enter is not counted as a level, so the single Leave below is enough to make room
    // again.
    EXPECT_FALSE(reader.Enter());
    reader.Leave();
    EXPECT_TRUE(reader.Enter());
}

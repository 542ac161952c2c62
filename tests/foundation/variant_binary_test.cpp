/*
 * Checks how variants are read from a binary stream, which holds a 32-bit little-endian type index
 * and then a payload that depends on it. Fixed bytes pin down the layout, and the values of
 * everyKind go through writeBinaryVariant and back. Cut, changed and random streams then show that
 * a bad stream fails, that reading never claims more bytes than exist, and, where a start value is
 * set, that a failure leaves it alone. The tests read variants through the helper read, which also
 * hands back the reader's position.
 */
#include "foundation/variant.h"

#include "foundation/text_conversion.h"
#include "tests/foundation/decimal_point_text.h"
#include "tools/frame_writer/variant_binary_writer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

bool read(const Bytes& bytes, zvkVariant& value, std::size_t* consumed = nullptr)
{
    zvkBinaryReader reader(bytes);
    const bool ok = value.ReadBinary(reader);
    // The position is handed back after a failure too, but the tests look at it only after a
    // success.
    if (consumed)
        *consumed = reader.GetPosition();
    return ok;
}

// Values of every kind, made through the variant's own interface.
std::vector<zvkVariant> everyKind()
{
    std::vector<zvkVariant> values;
    // Makes a value from text and changes its type, which covers types and limits such as -128 for
    // Char that the direct constructor calls below do not.
    auto scalar = [&](const char* text, const char* typeName) {
        zvkVariant value(text);
        EXPECT_TRUE(value.ChangeType(typeName)) << typeName;
        values.push_back(value);
    };
    scalar("True", "Bool");
    scalar("False", "Bool");
    scalar("-2147483648", "Int");
    scalar("-128", "Char");
    scalar("-32768", "Short");
    values.push_back(zvkVariant(std::int32_t(-123456)));
    scalar("0", "Float");
    values.push_back(zvkVariant(-1.0 / 3));
    scalar("255", "Byte");
    scalar("65535", "Unsigned Short");
    values.push_back(zvkVariant(std::uint32_t(4294967295u)));
    values.push_back(zvkVariant("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD ab"));
    values.push_back(zvkVariant(""));
    values.push_back(zvkVariant());
    // One variable serves for all arrays: each setter gives it a new type, and push_back stores a
    // copy, so the earlier entries stay as they were.
    zvkVariant array;
    EXPECT_TRUE(array.SetBoolArray(2, true));
    values.push_back(array);
    EXPECT_TRUE(array.SetIntArray(3, -5));
    values.push_back(array);
    EXPECT_TRUE(array.SetCharArray(1, -1));
    values.push_back(array);
    EXPECT_TRUE(array.SetShortArray(2, 300));
    values.push_back(array);
    EXPECT_TRUE(array.SetLongArray(2, -70000));
    values.push_back(array);
    EXPECT_TRUE(array.SetFloatArray(2, 0.5f));
    values.push_back(array);
    EXPECT_TRUE(array.SetDoubleArray(3, 1e300));
    values.push_back(array);
    EXPECT_TRUE(array.SetByteArray(4, 200));
    values.push_back(array);
    EXPECT_TRUE(array.SetUShortArray(2, 65535));
    values.push_back(array);
    EXPECT_TRUE(array.SetULongArray(2, 4000000000u));
    values.push_back(array);
    EXPECT_TRUE(array.SetUIntArray(2, 9));
    values.push_back(array);
    EXPECT_TRUE(array.SetStringArray(2, "t"));
    // Makes the second text empty, so that an element with a count of 0 is covered.
    array.SetArrayString(1, "");
    values.push_back(array);
    // An array of texts may have no elements, while the reader refuses a numeric array of size 0.
    EXPECT_TRUE(array.SetStringArray(0, ""));
    values.push_back(array);
    return values;
}

} // namespace

TEST(VariantBinary, ExamplesReadAsGiven)
{
    zvkVariant value;
    std::size_t consumed;
    // Index 5 is a Long, here with the value 5: four bytes for the index and four for the payload
    // make 8.
    ASSERT_TRUE(read({0x05, 0, 0, 0, 0x05, 0, 0, 0}, value, &consumed));
    EXPECT_EQ(value.GetLong(0), 5);
    EXPECT_EQ(consumed, 8u);

    // The count of a text is in UTF-16 units and not in bytes, so "ab" has the count 2 and takes 4
    // + 4 + 2 * 2 = 12 bytes.
    ASSERT_TRUE(read({0x0C, 0, 0, 0, 0x02, 0, 0, 0, 0x61, 0, 0x62, 0}, value, &consumed));
    EXPECT_EQ(value.GetString(""), "ab");
    EXPECT_EQ(consumed, 12u);

    // An array has the index 15, then an element type, a count and the elements. Here two doubles,
    // 1 and 2, follow, which makes 4 + 4 + 4 + 2 * 8 = 28 bytes.
    ASSERT_TRUE(
        read({0x0F, 0, 0, 0, 0x05, 0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x40},
             value, &consumed));
    // Element types have their own numbering: 5 means Double here but Long as the index of a
    // single value.
    EXPECT_EQ(value.GetArrayTypeName(), "Double");
    EXPECT_EQ(value.GetArraySize(), 2u);
    EXPECT_EQ(consumed, 28u);
    zvkVariant expected;
    expected.FromText("Double 1|2|");
    EXPECT_EQ(value.ToText(), expected.ToText());
}

TEST(VariantBinary, PayloadsOfEveryTypeByteForByte)
{
    // Fixed bytes, so that the reader is not only checked against our own
    // writer: payload sizes, signedness and element type codes.
    const struct {
        // For an array typeName is just "Array", and the element type shows at the front of text.
        // Values are little-endian: the Short bytes 00 80 are 0x8000, which is -32768, and the
        // array bytes 34 12 are 0x1234, which is 4660.
        Bytes bytes;
        const char* typeName;
        std::string text;
    } cases[] = {
        {{1, 0, 0, 0, 0xFF, 0xFF}, "Bool", "True"},
        {{2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}, "Int", "-2"},
        {{3, 0, 0, 0, 0x80}, "Char", "-128"},
        {{4, 0, 0, 0, 0x00, 0x80}, "Short", "-32768"},
        {{6, 0, 0, 0, 0x00, 0x00, 0xC0, 0x3F}, "Float", withDecimalPoint("1.5")},
        {{7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0xC0}, "Double", withDecimalPoint("-2.5")},
        {{8, 0, 0, 0, 0xFF}, "Byte", "255"},
        {{9, 0, 0, 0, 0xFF, 0xFF}, "Unsigned Short", "65535"},
        {{10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "Unsigned Long", "4294967295"},
        {{11, 0, 0, 0, 0x00, 0x00, 0x00, 0x80}, "Unsigned Int", "2147483648"},
        {{15, 0, 0, 0, 16, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0x01}, "Array", "Char -1|1|"},
        {{15, 0, 0, 0, 11, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF}, "Array", "Bool True|"},
        {{15, 0, 0, 0, 18, 0, 0, 0, 1, 0, 0, 0, 0x34, 0x12}, "Array", "Unsigned Short 4660|"},
        {{15, 0, 0, 0, 22, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "Array", "Int -1|"},
        {{15, 0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0x61, 0, 0, 0, 0, 0}, "Array", "String a||"},
    };
    for (const auto& c : cases) {
        zvkVariant value;
        std::size_t consumed = 0;
        ASSERT_TRUE(read(c.bytes, value, &consumed)) << c.text;
        // A payload read with the wrong width would show here even if the value happened to come
        // out right.
        EXPECT_EQ(consumed, c.bytes.size()) << c.text;
        EXPECT_EQ(value.GetTypeName(), c.typeName) << c.text;
        // ToString gives back its argument for an array, so this one line compares the plain value
        // of a scalar and the ToText form of an array.
        EXPECT_EQ(value.ToString(value.ToText()), c.text);
    }
}

TEST(VariantBinary, WriterGivesTheExampleBytes)
{
    // These are the bytes that the reader is given above, which ties both sides to one layout and
    // not merely to each other.
    EXPECT_EQ(writeBinaryVariant(zvkVariant(std::int32_t(5))), (Bytes{5, 0, 0, 0, 5, 0, 0, 0}));
    EXPECT_EQ(writeBinaryVariant(zvkVariant("ab")), (Bytes{0x0C, 0, 0, 0, 2, 0, 0, 0, 0x61, 0, 0x62, 0}));
}

TEST(VariantBinary, EveryKindRoundTrips)
{
    for (const zvkVariant& original : everyKind()) {
        const Bytes bytes = writeBinaryVariant(original);
        zvkVariant back;
        std::size_t consumed;
        ASSERT_TRUE(read(bytes, back, &consumed)) << original.GetTypeName() << ' ' << original.ToText();
        EXPECT_EQ(consumed, bytes.size());
        EXPECT_EQ(back.GetTypeIndex(), original.GetTypeIndex());
        EXPECT_EQ(back.GetArrayTypeIndex(), original.GetArrayTypeIndex());
        EXPECT_EQ(back.ToString("<array>"), original.ToString("<array>"));
        EXPECT_EQ(back.ToText(), original.ToText());
        // Writing the value again must give the same bytes, which also catches differences that
        // the text forms may round away, such as the last digits of -1/3.
        EXPECT_EQ(writeBinaryVariant(back), bytes);
    }
}

TEST(VariantBinary, SpecialEntries)
{
    zvkVariant value;
    // Index 0 is followed by a text and gives a plain String value.
    Bytes variantText{0, 0, 0, 0};
    appendBinaryString(variantText, u"v");
    ASSERT_TRUE(read(variantText, value));
    EXPECT_EQ(value.GetTypeName(), "String");
    EXPECT_EQ(value.GetString(""), "v");

    // Index 14 is read as a Long. The bytes give 0x8002000A, which is negative as a signed number,
    // hence the cast before comparing.
    ASSERT_TRUE(read({14, 0, 0, 0, 0x0A, 0, 0x02, 0x80}, value));
    EXPECT_EQ(value.GetTypeName(), "Long");
    EXPECT_EQ(static_cast<std::uint32_t>(value.GetLong(0)), 0x8002000Au);

    ASSERT_TRUE(read({12, 0, 0, 0, 0, 0, 0, 0}, value));
    // An empty text is still a value, so the default "d" must not be returned.
    EXPECT_EQ(value.GetString("d"), "");

    // The value ends at the NUL, but the reader must pass all five units, 4 + 4 + 5 * 2 = 18
    // bytes. If it stopped at the NUL, whatever follows in a stream would be read from the wrong
    // place.
    Bytes withNul{12, 0, 0, 0};
    appendBinaryString(withNul, std::u16string(u"ab\0cd", 5));
    std::size_t consumed;
    ASSERT_TRUE(read(withNul, value, &consumed));
    EXPECT_EQ(value.GetString(""), "ab");
    EXPECT_EQ(consumed, withNul.size());

    ASSERT_TRUE(read({15, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0}, value));
    EXPECT_EQ(value.GetArrayTypeName(), "String");
    EXPECT_EQ(value.GetArraySize(), 0u);

    // Index 13 has no payload; the four bytes are the whole entry.
    ASSERT_TRUE(read({13, 0, 0, 0}, value));
    EXPECT_TRUE(value.IsEmpty());

    std::string text;
    Bytes plain;
    appendBinaryString(plain, u"\u0416x");
    zvkBinaryReader reader(plain);
    // A text outside a variant, such as a name, has no type index and starts with its count.
    ASSERT_TRUE(zvkReadBinaryString(reader, text));
    EXPECT_EQ(text, "\xD0\x96x");
    EXPECT_TRUE(reader.IsAtEnd());
}

// A stored text reads as its narrow form made wide again, whether it is a
// value, an element of a text array or a name: it ends at its first NUL, and
// a surrogate without its partner becomes U+FFFD.
TEST(VariantBinary, StoredTextsReadAsTheirNarrowFormMadeWide)
{
    const std::u16string stored[] = {
        u"",
        u"FileSets",
        std::u16string(u"ab\0cd", 5),
        std::u16string(u"\0x", 2),
        u"\u0416\u00E9 \u20AC",
        u"\U0001F600!",
        u"\uFFFD\uFEFFx",
        {0xD83D},                 // a high surrogate at the end
        {0xDE00, u'a'},           // a low surrogate alone
        {u'a', 0xD83D, u'b'},     // a high surrogate before no low one
        {0xDE00, 0xD83D},         // the pair in the wrong order
        {0xD83D, 0xD83D, 0xDE00}, // a high surrogate before a pair
        {0xD83D, 0, 0xDE00},      // a high surrogate before the NUL
    };
    for (const std::u16string& units : stored) {
        // Passing the pointer without a length makes the conversion stop at the first NUL, which
        // is where the stored text must end as well.
        const std::string narrow = zvkWideToNarrow(units.c_str());
        const std::u16string wide = zvkNarrowToWide(narrow);
        // Failures show the units as numbers, since broken surrogates cannot be printed as text.
        const std::string shown = ::testing::PrintToString(std::vector<int>(units.begin(), units.end()));

        Bytes text{12, 0, 0, 0};
        appendBinaryString(text, units);
        zvkVariant value;
        ASSERT_TRUE(read(text, value)) << shown;
        EXPECT_EQ(value.GetString("d"), narrow) << shown;

        Bytes array{15, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0};
        appendBinaryString(array, units);
        ASSERT_TRUE(read(array, value)) << shown;
        // Array elements are compared in their wide form, so a lone surrogate must already have
        // become U+FFFD here.
        EXPECT_EQ(value.GetArrayBSTR(0, std::nullopt), OleString(wide)) << shown;

        Bytes name;
        appendBinaryString(name, units);
        zvkBinaryReader reader(name);
        std::string decoded;
        ASSERT_TRUE(zvkReadBinaryString(reader, decoded)) << shown;
        EXPECT_EQ(decoded, narrow) << shown;
        EXPECT_TRUE(reader.IsAtEnd()) << shown;
    }
}

TEST(VariantBinary, BadStreamsFailAndKeepTheValue)
{
    // The wrapping counts would pass a check done in 32 bits: 2 * 0x80000000 and 4 * 0x40000000
    // are both 2^32, which becomes 0 and seems to fit any data. The element types at the end are
    // refused although enough bytes follow.
    const Bytes bad[] = {
        {},
        {5, 0, 0},     // truncated type index
        {16, 0, 0, 0}, // type index beyond the table
        {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
        {12, 0, 0, 0, 3, 0, 0, 0, 0x61, 0},                   // fewer units than counted
        {12, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},                // count far beyond the data
        {12, 0, 0, 0, 0, 0, 0, 0x80, 0x61, 0},                // 2 * count wraps in 32 bits
        {15, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0},                // numeric array of 0
        {15, 0, 0, 0, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1}, // huge numeric count
        {15, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0}, // count * 4 wraps in 32 bits
        {15, 0, 0, 0, 8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},    // huge text count
        {15, 0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0},    // second text missing
        {15, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},   // arrays of variants are unknown
        {15, 0, 0, 0, 0, 0x20, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, // nor arrays of arrays
        {15, 0, 0, 0, 0x05, 0x20, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {15, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, // nor arrays of errors
        {15, 0, 0, 0, 5, 0, 0},                             // truncated element type
    };
    for (const Bytes& bytes : bad) {
        zvkVariant value("kept");
        EXPECT_FALSE(read(bytes, value)) << ::testing::PrintToString(bytes);
        // The old value must survive, so ReadBinary may change it only once the whole payload has
        // been read. This matters most for the array whose second text is missing, because its
        // first one reads well.
        EXPECT_EQ(value.GetString(""), "kept");
    }
    std::string text = "kept";
    // The count is 0x7FFFFFFF with no units behind it; the target text must stay untouched as
    // well.
    const Bytes hugeText{0xFF, 0xFF, 0xFF, 0x7F};
    zvkBinaryReader reader(hugeText);
    EXPECT_FALSE(zvkReadBinaryString(reader, text));
    EXPECT_EQ(text, "kept");
}

TEST(VariantBinary, EveryTruncationFails)
{
    for (const zvkVariant& original : everyKind()) {
        const Bytes bytes = writeBinaryVariant(original);
        // Runs from no bytes at all to one byte short. No beginning of an entry may pass for a
        // complete shorter one.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            // The copy has exactly the cut size, so a read beyond the cut leaves the vector and
            // does not land in the remaining original bytes.
            const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
            zvkVariant value(std::int32_t(77));
            EXPECT_FALSE(read(cut, value)) << original.GetTypeName() << " cut at " << size;
            EXPECT_EQ(value.GetLong(0), 77);
        }
    }
}

TEST(VariantBinary, SingleByteChangesNeverReadPastTheData)
{
    // Whether a changed stream still reads depends on the byte; it must never
    // read beyond the data (the sanitizers watch) or claim more than it has.
    for (const zvkVariant& original : everyKind()) {
        const Bytes bytes = writeBinaryVariant(original);
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            // 0x0F is the index of arrays and 0x10 the first one beyond the table. 0x7F, 0x80 and
            // 0xFF change signs and, in the high byte of a count, make it huge.
            for (const std::uint8_t changed : {0x00, 0x01, 0x07, 0x0F, 0x10, 0x7F, 0x80, 0xFF}) {
                Bytes mutated = bytes;
                mutated[at] = changed;
                zvkVariant value;
                std::size_t consumed = 0;
                if (read(mutated, value, &consumed)) {
                    EXPECT_LE(consumed, mutated.size());
                }
            }
        }
    }
}

TEST(VariantBinary, RandomStreamsFailCleanly)
{
    // Random bytes after each valid type index and element type; a fixed
    // seed keeps failures reproducible.
    std::uint32_t state = 12345;
    // A linear congruential generator whose unsigned arithmetic wraps at 32 bits, so the sequence
    // is the same everywhere. The top byte is used because the low bits of such a generator repeat
    // after short periods.
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<std::uint8_t>(state >> 24);
    };
    for (int round = 0; round < 4000; ++round) {
        Bytes bytes;
        // Runs through the indexes 0 to 16, so one round in 17 has the index just beyond the
        // table.
        appendU32(bytes, static_cast<std::uint32_t>(round % 17));
        // Arrays also get a valid element type, since random bytes would rarely hit one. The
        // entries 1 to 12 of the table take turns: round 15 uses entry 1, round 32 entry 2.
        if (round % 17 == 15)
            appendU32(bytes, zvkVariantTypeTable[1 + round / 17 % 12].type);
        const std::size_t extra = next() % 24;
        // About a quarter of the bytes are 0xFF and the rest are below 8, which mixes huge counts
        // and negative numbers with small values.
        for (std::size_t i = 0; i < extra; ++i)
            bytes.push_back(next() % 4 == 0 ? 0xFF : next() % 8);
        zvkVariant value;
        std::size_t consumed = 0;
        if (read(bytes, value, &consumed)) {
            EXPECT_LE(consumed, bytes.size());
        }
    }
}

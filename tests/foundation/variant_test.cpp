/*
 * Exercises zvkVariant, a value that holds one typed scalar, an array of one element type, or
 * nothing. The tests build values through constructors, setters, ReadBinary or FromText and then
 * read them two ways: Get reads want the exact type and otherwise hand back the caller's default,
 * while To reads convert a scalar and fall back to the default when that fails. ChangeType
 * converts in place and reports a refusal through its result. The array and copy tests check that
 * a write to one value does not show in another.
 */
#include "foundation/variant.h"

#include "tests/foundation/decimal_point_text.h"

#include <gtest/gtest.h>

#include <utility>

TEST(Variant, TypeTableNamesAndLookups)
{
    EXPECT_EQ(zvkVariant::GetTypeCount(), 16);
    // The position of a name is its type index, so the order of this table matters: "Long" is 5,
    // "Empty" 13, "Error" 14 and "Array" 15.
    const char* names[] = {"Variant", "Bool",   "Int",   "Char",           "Short",         "Long",
                           "Float",   "Double", "Byte",  "Unsigned Short", "Unsigned Long", "Unsigned Int",
                           "String",  "Empty",  "Error", "Array"};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(zvkVariant::GetTypeNameAt(i), names[i]);
        EXPECT_EQ(zvkVariant::GetTypeIndexByName(names[i]), i);
    }
    EXPECT_EQ(zvkVariant::GetTypeNameAt(16), "");
    // A failed lookup gives 14, the index of "Error", so it can't be told from a lookup of "Error"
    // itself. Case and trailing blanks count.
    EXPECT_EQ(zvkVariant::GetTypeIndexByName("long"), 14);
    EXPECT_EQ(zvkVariant::GetTypeIndexByName(""), 14);
    EXPECT_EQ(zvkVariant::GetTypeIndexByName("Long "), 14);
}

TEST(Variant, ConstructorsMakeTheirTypes)
{
    EXPECT_TRUE(zvkVariant().IsEmpty());
    EXPECT_EQ(zvkVariant().GetTypeName(), "Empty");
    EXPECT_EQ(zvkVariant(true).GetTypeName(), "Bool");
    EXPECT_EQ(zvkVariant(std::int32_t(-7)).GetTypeName(), "Long");
    EXPECT_EQ(zvkVariant(2.5).GetTypeName(), "Double");
    EXPECT_EQ(zvkVariant(std::uint32_t(7)).GetTypeName(), "Unsigned Int");
    EXPECT_EQ(zvkVariant("ab").GetTypeName(), "String");
    // The string holds three characters, but the value ends at the first NUL and reads back as
    // "a".
    EXPECT_EQ(zvkVariant(std::string("a\0b", 3)).GetString("-"), "a");
    // A null pointer makes an Error value, neither Empty nor an empty String.
    EXPECT_EQ(zvkVariant(static_cast<const char*>(nullptr)).GetTypeName(), "Error");
    EXPECT_EQ(zvkVariant("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD").GetString(""), "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
    EXPECT_EQ(zvkVariant().GetArrayTypeName(), "Error");
    EXPECT_EQ(zvkVariant(std::int32_t(1)).GetArraySize(), 0u);
}

TEST(Variant, StrictReadsNeedTheExactType)
{
    const zvkVariant number(std::int32_t(42));
    EXPECT_EQ(number.GetLong(-1), 42);
    EXPECT_EQ(number.GetDouble(-1), -1);
    EXPECT_EQ(number.GetUInt(9), 9u);
    EXPECT_EQ(number.GetString("d"), "d");
    EXPECT_FALSE(number.GetBool(false));
    EXPECT_TRUE(zvkVariant(true).GetBool(false));
    EXPECT_EQ(zvkVariant(std::uint32_t(5)).GetUInt(0), 5u);
    EXPECT_EQ(zvkVariant(2.5).GetDouble(0), 2.5);

    // Int and Long are separate types: the strict GetLong gives its default for an Int, and ToLong
    // converts it.
    zvkVariant integer("12");
    ASSERT_TRUE(integer.ChangeType("Int"));
    EXPECT_EQ(integer.GetLong(-1), -1);
    EXPECT_EQ(integer.ToLong(-1), 12);

    zvkVariant array;
    ASSERT_TRUE(array.SetLongArray(2, 3));
    EXPECT_EQ(array.GetLong(-1), -1);
    EXPECT_EQ(array.ToLong(-1), -1);
    EXPECT_EQ(array.ToString("d"), "d");
}

TEST(Variant, BoolHoldingOneIsNotTrue)
{
    // A stored 1 read back through the binary form keeps its bits.
    zvkVariant stored;
    // The leading 1 is the type index of Bool and the later 1 is the stored value, both low byte
    // first.
    const std::uint8_t bytes[] = {1, 0, 0, 0, 1, 0};
    zvkBinaryReader reader(bytes, sizeof bytes);
    ASSERT_TRUE(stored.ReadBinary(reader));
    EXPECT_EQ(stored.GetTypeName(), "Bool");
    // The type matches, so the default true is not used: the false comes from the stored bits.
    // Both reads reject a 1, yet the text form says "True".
    EXPECT_FALSE(stored.GetBool(true));
    EXPECT_FALSE(stored.ToBool(true));
    EXPECT_EQ(stored.ToString(""), "True");
}

TEST(Variant, ConvertingReadsCoerceScalars)
{
    const zvkVariant text(withDecimalPoint("2.5"));
    EXPECT_EQ(text.ToDouble(0), 2.5);
    EXPECT_EQ(text.ToFloat(0), 2.5f);
    // 2.5 gives 2 in every integer type. This value alone does not tell cutting off from rounding
    // to even.
    EXPECT_EQ(text.ToLong(0), 2);
    EXPECT_EQ(text.ToInt(0), 2);
    EXPECT_EQ(text.ToChar(0), 2);
    EXPECT_EQ(text.ToShort(0), 2);
    EXPECT_EQ(text.ToByte(0), 2);
    EXPECT_EQ(text.ToUShort(0), 2);
    EXPECT_EQ(text.ToUInt(0), 2u);
    EXPECT_EQ(text.ToULong(0), 2u);
    EXPECT_TRUE(text.ToBool(false));
    EXPECT_EQ(text.GetTypeName(), "String"); // reads leave the value alone

    const zvkVariant negative(std::int32_t(-1));
    // Out of range gives the default, not a wrapped number: -1 does not become 255 here, nor does
    // 300 become a Char below.
    EXPECT_EQ(negative.ToByte(7), 7);
    EXPECT_EQ(negative.ToUInt(7), 7u);
    EXPECT_EQ(negative.ToString(""), "-1");
    EXPECT_EQ(zvkVariant(1.5).ToString(""), withDecimalPoint("1.5"));
    EXPECT_EQ(zvkVariant(false).ToString(""), "False");
    EXPECT_EQ(zvkVariant("x").ToLong(9), 9);
    EXPECT_EQ(zvkVariant("True").ToBool(false), true);
    EXPECT_EQ(zvkVariant(std::int32_t(300)).ToChar(1), 1);
    // Empty does convert to text, as "", so the default "d" is not used.
    EXPECT_EQ(zvkVariant().ToString("d"), "");
}

TEST(Variant, ChangeTypeInPlace)
{
    // One value goes through String "17", Byte 17, Double 17.0, String "17" and, by index 13,
    // Empty.
    zvkVariant value("17");
    EXPECT_TRUE(value.ChangeType("Byte"));
    EXPECT_EQ(value.GetTypeName(), "Byte");
    EXPECT_TRUE(value.ChangeType("Double"));
    EXPECT_EQ(value.GetDouble(0), 17.0);
    EXPECT_TRUE(value.ChangeType("String"));
    EXPECT_EQ(value.GetString(""), "17");
    EXPECT_TRUE(value.ChangeType(13));
    EXPECT_TRUE(value.IsEmpty());

    zvkVariant text("abc");
    // "Long" fails because "abc" is no number, and an unknown name looks up as Error, which is no
    // target either. After each refusal the text must still be there.
    for (const char* refused : {"Variant", "Error", "Array", "Unsigned Long", "Long", "no such type"})
        EXPECT_FALSE(text.ChangeType(refused)) << refused;
    EXPECT_EQ(text.GetString(""), "abc");
    EXPECT_FALSE(text.ChangeType(-1));
    EXPECT_FALSE(text.ChangeType(16));

    // 70000 is above the Short limit of 32767; the refused change keeps both type and value.
    zvkVariant big(std::int32_t(70000));
    EXPECT_FALSE(big.ChangeType("Short"));
    EXPECT_EQ(big.GetLong(0), 70000);

    zvkVariant number(std::int32_t(5));
    // Even a fitting 5 is refused as a scalar Unsigned Long, while Unsigned Int takes it. Arrays
    // of Unsigned Long do exist, see SetULongArray below.
    EXPECT_FALSE(number.ChangeType("Unsigned Long"));
    EXPECT_TRUE(number.ChangeType("Unsigned Int"));
    EXPECT_EQ(number.GetUInt(0), 5u);

    zvkVariant array;
    ASSERT_TRUE(array.SetByteArray(1, 1));
    // ChangeType can't be used to clear an array; it refuses Empty and keeps the element.
    EXPECT_FALSE(array.ChangeType("Empty"));
    EXPECT_EQ(array.GetArraySize(), 1u);

    zvkVariant replaced(std::int32_t(1));
    replaced.SetString("new");
    EXPECT_EQ(replaced.GetString(""), "new");
}

TEST(Variant, ArraySettersFillEveryElement)
{
    // The same value goes through all the cases, so each setter also has to replace an array of
    // another type.
    zvkVariant value;
    const struct {
        bool (*set)(zvkVariant&);
        const char* elementType;
        // Bytes in one element. For String it depends on the text: "a b" is three UTF-16 units of
        // 2 bytes, so 6, with no terminator counted.
        std::uint32_t elementSize;
        std::string text;
    } cases[] = {
        {[](zvkVariant& v) { return v.SetBoolArray(2, true); }, "Bool", 2, "Bool True|True|"},
        {[](zvkVariant& v) { return v.SetIntArray(2, -3); }, "Int", 4, "Int -3|-3|"},
        {[](zvkVariant& v) { return v.SetByteArray(2, 255); }, "Byte", 1, "Byte 255|255|"},
        {[](zvkVariant& v) { return v.SetShortArray(2, -300); }, "Short", 2, "Short -300|-300|"},
        {[](zvkVariant& v) { return v.SetLongArray(2, 70000); }, "Long", 4, "Long 70000|70000|"},
        {[](zvkVariant& v) { return v.SetFloatArray(2, 0.5f); }, "Float", 4, withDecimalPoint("Float 0.5|0.5|")},
        {[](zvkVariant& v) { return v.SetDoubleArray(2, -0.25); }, "Double", 8,
         withDecimalPoint("Double -0.25|-0.25|")},
        {[](zvkVariant& v) { return v.SetCharArray(2, -5); }, "Char", 1, "Char -5|-5|"},
        {[](zvkVariant& v) { return v.SetUShortArray(2, 65535); }, "Unsigned Short", 2, "Unsigned Short 65535|65535|"},
        {[](zvkVariant& v) { return v.SetULongArray(2, 4000000000u); }, "Unsigned Long", 4,
         "Unsigned Long 4000000000|4000000000|"},
        {[](zvkVariant& v) { return v.SetUIntArray(2, 7); }, "Unsigned Int", 4, "Unsigned Int 7|7|"},
        {[](zvkVariant& v) { return v.SetStringArray(2, "a b"); }, "String", 6, "String a b|a b|"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.set(value)) << c.elementType;
        EXPECT_EQ(value.GetTypeIndex(), 15);
        EXPECT_EQ(value.GetTypeName(), "Array");
        EXPECT_EQ(value.GetArrayTypeName(), c.elementType);
        EXPECT_EQ(value.GetArraySize(), 2u);
        EXPECT_EQ(value.GetElementByteSize(1), c.elementSize) << c.elementType;
        EXPECT_EQ(value.ToText(), c.text);
    }
    // A count of zero succeeds and still leaves a typed array, written as the type name and a
    // blank.
    EXPECT_TRUE(value.SetLongArray(0, 1));
    EXPECT_EQ(value.GetArraySize(), 0u);
    EXPECT_EQ(value.ToText(), "Long ");
}

TEST(Variant, TextArrayElements)
{
    zvkVariant value;
    ASSERT_TRUE(value.SetStringArray(3, "x"));
    value.SetArrayString(1, "middle");
    // Writes outside 0 to 2 are dropped without growing the array; reads out there give the
    // default.
    value.SetArrayString(3, "outside");
    value.SetArrayString(-1, "outside");
    EXPECT_EQ(value.GetArrayString(0, "d"), "x");
    EXPECT_EQ(value.GetArrayString(1, "d"), "middle");
    EXPECT_EQ(value.GetArrayString(3, "d"), "d");
    EXPECT_EQ(value.GetArrayBSTR(1, std::nullopt), u"middle");
    EXPECT_EQ(value.GetArrayBSTR(5, u"d"), u"d");
    EXPECT_EQ(value.GetElementByteSize(1), 12u);
    EXPECT_EQ(value.GetElementByteSize(9), 0u);

    zvkVariant numbers;
    ASSERT_TRUE(numbers.SetLongArray(2, 1));
    // The text accessors work on String arrays only: on Long elements the write is ignored and the
    // reads give the default, with no conversion.
    numbers.SetArrayString(0, "changed");
    EXPECT_EQ(numbers.GetArrayString(0, "d"), "d");
    EXPECT_EQ(numbers.GetArrayBSTR(0, u"d"), u"d");
    EXPECT_EQ(numbers.ToText(), "Long 1|1|");
    EXPECT_EQ(zvkVariant("s").GetArrayString(0, "d"), "d");
    EXPECT_EQ(zvkVariant("s").GetElementByteSize(0), 0u);
}

TEST(Variant, CopiesStayUnchangedWhenTheOriginalChanges)
{
    zvkVariant original;
    ASSERT_TRUE(original.SetStringArray(2, "first"));
    // Three values now start from the same array. Each later write goes to one of them, and the
    // others must keep "first".
    const zvkVariant copy = original;
    zvkVariant second = copy;

    original.SetArrayString(0, "changed"); // one element
    EXPECT_EQ(copy.GetArrayString(0, ""), "first");
    EXPECT_EQ(original.GetArrayString(0, ""), "changed");
    EXPECT_EQ(second.GetArrayString(0, ""), "first");

    second.SetArrayString(1, "other");
    EXPECT_EQ(copy.ToText(), "String first|first|");
    EXPECT_EQ(second.ToText(), "String first|other|");

    // Replacing the whole array, by setter or from text, must leave the copy alone just as the
    // single-element write did.
    original.SetDoubleArray(1, 1); // the whole array
    original.FromText("Long 4|");
    EXPECT_EQ(copy.ToText(), "String first|first|");

    zvkVariant scalar("12");
    const zvkVariant scalarCopy = scalar;
    ASSERT_TRUE(scalar.ChangeType("Long"));
    EXPECT_EQ(scalarCopy.GetString(""), "12");
    scalar.SetString("x");
    scalar.Reset();
    EXPECT_TRUE(scalar.IsEmpty());
    EXPECT_EQ(scalarCopy.GetString(""), "12");

    zvkVariant assigned;
    assigned = scalarCopy;
    // Self-assignment must not lose the content: the change to Double below succeeds only if "12"
    // is still there.
    assigned = std::as_const(assigned); // itself
    ASSERT_TRUE(assigned.ChangeType("Double"));
    EXPECT_EQ(scalarCopy.GetTypeName(), "String");
}

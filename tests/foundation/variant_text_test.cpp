/*
 * Checks the text form of variants in both directions. FromText reads a type name and then
 * elements ended by '|', returns how many it read and makes the value an array; ToText writes the
 * same form with '|' after every element. Scalars go through ChangeType and ToString instead. The
 * last test switches to a decimal comma and depends on the decimal point not having been asked for
 * earlier in the process.
 */
#include "foundation/variant.h"

#include "foundation/language.h"
#include "tests/foundation/decimal_point_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<std::string> stringElements(const zvkVariant& value)
{
    std::vector<std::string> elements;
    for (std::uint32_t i = 0; i < value.GetArraySize(); ++i)
        elements.push_back(value.GetArrayString(i, "<none>"));
    return elements;
}

} // namespace

TEST(VariantText, ReaderSplitsElements)
{
    // Outside String, blanks inside an element are dropped, so "1 2" reads as 12, and a newline
    // ends an element like '|' does. A bad or out-of-range number still counts as an element and
    // reads as 0. A last element needs no '|', and a closing one adds no further element.
    const struct {
        std::string text;
        std::uint32_t count;
        std::string written;
    } cases[] = {
        {"Long 1|2|3|", 3, "Long 1|2|3|"},
        {"Long 1 2|3", 2, "Long 12|3|"},
        {"Long 1||2", 3, "Long 1|0|2|"},
        {"Long\t1\n2\n", 2, "Long 1|2|"},
        {"  Short  -4 | 5  ", 2, "Short -4|5|"},
        {"Long x|7", 2, "Long 0|7|"},
        {"Bool True|False|0|1|nonsense", 5, "Bool True|False|False|True|False|"},
        {"Unsigned Long 4000000000|", 1, "Unsigned Long 4000000000|"}, // names with a blank
        {"Unsigned\tShort 7|", 0, ""},
        {"Unsigned 7|", 0, ""},
        {"Byte 300|1", 2, "Byte 0|1|"},
        {withDecimalPoint("Double 2.5"), 1, withDecimalPoint("Double 2.5|")},
    };
    for (const auto& c : cases) {
        zvkVariant value;
        EXPECT_EQ(value.FromText(c.text), c.count) << c.text;
        EXPECT_EQ(value.ToText(), c.written) << c.text;
    }
}

TEST(VariantText, TextModeKeepsBlanks)
{
    // For String one blank after the type name is taken and the rest is data: "String  x" gives "
    // x", and "||" encloses an empty element.
    zvkVariant value;
    ASSERT_EQ(value.FromText("String a b|c"), 2u);
    EXPECT_EQ(stringElements(value), (std::vector<std::string>{"a b", "c"}));
    ASSERT_EQ(value.FromText("String  x||\ty |"), 3u);
    EXPECT_EQ(stringElements(value), (std::vector<std::string>{" x", "", "\ty "}));
    ASSERT_EQ(value.FromText("String one"), 1u);
    EXPECT_EQ(value.GetArraySize(), 1u);
    EXPECT_EQ(value.GetTypeIndex(), 15);
}

TEST(VariantText, FailuresLeaveTheValueEmpty)
{
    for (const char* text : {"", "   ", "Long", "Long ", "Long |", "Variant 1|", "Error 1|", "Empty 1|", "Array 1|",
                             "long 1|", "Nothing 1|2|"}) {
        // Starts as a Long so that ending Empty proves the failed read cleared the old value.
        zvkVariant value(std::int32_t(1));
        const std::uint32_t count = value.FromText(text);
        if (std::string(text) == "Long |") {
            // A lone separator still ends one (empty) element.
            EXPECT_EQ(count, 1u);
            continue;
        }
        EXPECT_EQ(count, 0u) << '"' << text << '"';
        EXPECT_TRUE(value.IsEmpty()) << '"' << text << '"';
    }
}

TEST(VariantText, RoundTripsEveryArrayKind)
{
    // Mostly the limits of each type, already in the form ToText writes, so the text must come
    // back character for character.
    const std::string texts[] = {
        "Bool True|False|",
        "Int -2147483648|2147483647|",
        "Char -128|127|",
        "Short -32768|32767|",
        "Long -1|0|1|",
        withDecimalPoint("Float 0.1|-3.5|1E+20|"),
        withDecimalPoint("Double 0.333333333333333|-1E-300|12345.678|"),
        "Byte 0|255|",
        "Unsigned Short 0|65535|",
        "Unsigned Long 4294967295|1|",
        "Unsigned Int 4294967295|0|",
        "String a b|\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD||end|",
    };
    for (const std::string& text : texts) {
        zvkVariant value;
        EXPECT_NE(value.FromText(text), 0u) << text;
        EXPECT_EQ(value.ToText(), text);
        zvkVariant again;
        again.FromText(value.ToText());
        EXPECT_EQ(again.ToText(), text);
    }
}

TEST(VariantText, ScalarsGoThroughTheirText)
{
    // Unsigned Long is not listed because ChangeType refuses it for scalars.
    const struct {
        const char* typeName;
        std::string text;
    } cases[] = {
        {"Bool", "True"},
        {"Int", "-9"},
        {"Char", "-100"},
        {"Short", "1234"},
        {"Long", "-70000"},
        {"Float", withDecimalPoint("0.25")},
        {"Double", withDecimalPoint("-1.125")},
        {"Byte", "200"},
        {"Unsigned Short", "60000"},
        {"Unsigned Int", "4000000000"},
        {"String", "free text"},
    };
    for (const auto& c : cases) {
        zvkVariant value(c.text);
        ASSERT_TRUE(value.ChangeType(c.typeName)) << c.typeName;
        EXPECT_EQ(value.GetTypeName(), c.typeName);
        EXPECT_EQ(value.ToString(""), c.text) << c.typeName;
    }
}

TEST(VariantText, UsesTheUsersDecimalComma)
{
    // The decimal point is asked of the environment once per process.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    // This must be the first call in the process to see the new LC_ALL; an earlier answer would
    // stay in force.
    if (zvkGetDecimalPoint() != ',')
        GTEST_SKIP() << "no German locale, or the decimal point was asked before";
    zvkVariant value;
    ASSERT_TRUE(value.SetDoubleArray(2, 1.5));
    EXPECT_EQ(value.ToText(), "Double 1,5|1,5|");
    // The comma belongs to the number and '|' still separates, so "2,5|3" is two elements.
    EXPECT_EQ(value.FromText("Double 2,5|3"), 2u);
    EXPECT_EQ(value.ToText(), "Double 2,5|3|");
    EXPECT_EQ(zvkVariant("0,5").ToDouble(0), 0.5);
    // With a decimal comma "0.5" is no number at all: the default -1 comes back, not 0.
    EXPECT_EQ(zvkVariant("0.5").ToDouble(-1), -1);
}

/*
 * Checks how integers become text: radix, digit grouping, sign, padding and placement within a
 * minimum width. The same rules are tried through a layout passed to a function and through
 * records that carry their own value. Each case starts from the defaults and changes only what it
 * is about, so the tables also fix the default settings.
 */
#include "foundation/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(NumberFormat, DigitsGroupingPaddingAndPlacement)
{
    // The parameter is generic so that each case can pass its own small lambda; an empty {} in the
    // table stands for the untouched defaults.
    auto layout = [](auto change) {
        zvkNumberLayout l;
        change(l);
        return l;
    };
    // The width is a minimum, so 123 in width 2 is not cut. A plus sign takes one of the places,
    // giving "+005" in width 4, and zero gets no plus. Centring 42 in width 5 leaves three places,
    // one before and two after. A radix above 16 prints one "#" per digit: 399 is below 20*20,
    // hence two.
    const struct {
        std::uint32_t value;
        zvkNumberLayout layout;
        const char* text;
        // clang-format off
    } cases[] = {
        {0, {}, "0"},
        {4294967295u, {}, "4294967295"},
        {7, layout([](auto& l) { l.width = 2; }), " 7"},
        {12, layout([](auto& l) { l.width = 2; }), "12"},
        {123, layout([](auto& l) { l.width = 2; }), "123"},
        {1234567, layout([](auto& l) { l.groupSize = 3; }), "1 234 567"},
        {123456, layout([](auto& l) { l.groupSize = 3; l.groupSeparator = '.'; }), "123.456"},
        {255, layout([](auto& l) { l.radix = 16; }), "FF"},
        {255, layout([](auto& l) { l.radix = 16; l.lowerCase = true; }), "ff"},
        {5, layout([](auto& l) { l.radix = 2; }), "101"},
        {5, layout([](auto& l) { l.width = 4; l.zeroPadding = true; }), "0005"},
        {5, layout([](auto& l) { l.width = 4; l.zeroPadding = true; l.plusSign = true; }), "+005"},
        {0, layout([](auto& l) { l.plusSign = true; }), "0"},
        {5, layout([](auto& l) { l.plusSign = true; }), "+5"},
        // The separator that would fill the last place ends the padding.
        {1, layout([](auto& l) { l.width = 4; l.zeroPadding = true; l.groupSize = 3; }), " 001"},
        {1, layout([](auto& l) { l.width = 5; l.zeroPadding = true; l.groupSize = 3; }), "0 001"},
        {42, layout([](auto& l) { l.width = 5; l.fill = 'x'; }), "xxx42"},
        {42, layout([](auto& l) { l.width = 5; l.fill = 'x'; l.alignment = zvkAlignment::Centre; }), "x42xx"},
        {42, layout([](auto& l) { l.width = 5; l.fill = 'x'; l.alignment = zvkAlignment::Left; }), "42xxx"},
        {399, layout([](auto& l) { l.radix = 20; }), "##"},
        {400, layout([](auto& l) { l.radix = 1; }), "#"},
        {400, layout([](auto& l) { l.radix = 0; }), "#"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(zvkFormatUnsigned(c.value, c.layout), c.text) << c.text;
}

TEST(NumberFormat, SignedRecord)
{
    auto record = [](std::int32_t value, auto change) {
        zvkNumberFormat r;
        r.value = value;
        change(r);
        return r;
    };
    const auto plain = [](zvkNumberFormat&) {};
    // Records place text on the left by default, while the layout above defaults to the right.
    // Hexadecimal shows sign and magnitude, not two's complement. INT32_MIN is the edge case: its
    // magnitude, 2147483648, does not fit a signed 32-bit integer. In radix 17, 400 lies between
    // 289 and 4913, so it takes three places.
    const struct {
        zvkNumberFormat record;
        std::string text;
        // clang-format off
    } cases[] = {
        {record(-1234, [](auto& r) { r.groupSize = 3; }), "-1 234"},
        {record(255, [](auto& r) { r.radix = 16; }), "FF"},
        {record(255, [](auto& r) { r.radix = 16; r.flags = zvkNumberFormat::LowerCase; }), "ff"},
        {record(5, [](auto& r) { r.minimumWidth = 4; r.flags = zvkNumberFormat::ZeroPadding; }), "0005"},
        {record(5, [](auto& r) { r.minimumWidth = 4; r.flags = zvkNumberFormat::ZeroPadding | zvkNumberFormat::PlusSign; }),
         "+005"},
        {record(-5, [](auto& r) { r.minimumWidth = 4; r.flags = zvkNumberFormat::ZeroPadding; }), "-005"},
        {record(42, [](auto& r) { r.minimumWidth = 5; r.fill = 'x'; r.alignment = 1; }), "xxx42"},
        {record(42, [](auto& r) { r.minimumWidth = 5; r.fill = 'x'; r.alignment = 2; }), "x42xx"},
        {record(-42, [](auto& r) { r.minimumWidth = 5; r.fill = 'x'; }), "-42xx"},
        {record(399, [](auto& r) { r.radix = 20; }), "##"},
        {record(-400, [](auto& r) { r.radix = 0; }), "-#"},
        {record(400, [](auto& r) { r.radix = 1; }), "#"},
        {record(400, [](auto& r) { r.radix = 17; }), "###"},
        {record(INT32_MIN, plain), "-2147483648"},
        {record(INT32_MIN, [](auto& r) { r.radix = 16; }), "-80000000"},
        {record(INT32_MAX, plain), "2147483647"},
        {record(0, [](auto& r) { r.flags = zvkNumberFormat::PlusSign; }), "0"},
        {record(7, [](auto& r) { r.minimumWidth = 300; r.flags = zvkNumberFormat::ZeroPadding; }),
         std::string(299, '0') + "7"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(c.record.Format(), c.text) << c.text;

    // The largest 32-bit value would be -1 if it passed through the signed record's type.
    zvkUnsignedNumberFormat unsignedRecord;
    unsignedRecord.value = 4294967295u;
    EXPECT_EQ(unsignedRecord.Format(), "4294967295");
}

#include "foundation/number_format.h"

#include <gtest/gtest.h>

TEST(NumberFormat, DigitsGroupingPaddingAndPlacement)
{
    auto layout = [](auto change) {
        zvkNumberLayout l;
        change(l);
        return l;
    };
    const struct {
        std::uint32_t value;
        zvkNumberLayout layout;
        const char* text;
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
    for (const auto& c : cases)
        EXPECT_EQ(zvkFormatUnsigned(c.value, c.layout), c.text) << c.text;
}

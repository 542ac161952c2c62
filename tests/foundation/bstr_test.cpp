/*
 * Checks the conversion between UTF-8 and UTF-16 text in both directions, including missing text,
 * invalid bytes and embedded zeros.
 */
#include "foundation/bstr.h"

#include <gtest/gtest.h>

TEST(Bstr, NarrowTextConvertsWhole)
{
    EXPECT_EQ(zvkAnsiToBSTR(nullptr), std::nullopt);
    EXPECT_EQ(zvkAnsiToBSTR(""), std::u16string());
    EXPECT_EQ(zvkAnsiToBSTR("ab"), u"ab");
    // Fewer UTF-16 units than UTF-8 bytes: still converted.
    EXPECT_EQ(zvkAnsiToBSTR("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"), u"\u0418\u0432\u0430\u043D");
    EXPECT_EQ(zvkAnsiToBSTR("a\xFF"), u"a\uFFFD");
}

TEST(Bstr, WideTextConvertsItsFullLength)
{
    EXPECT_EQ(zvkBSTRToAnsi(std::nullopt), "");
    EXPECT_EQ(zvkBSTRToAnsi(std::u16string()), "");
    EXPECT_EQ(zvkBSTRToAnsi(u"\u0418\u0432\u0430\u043D"), "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
    // The explicit length 3 carries the zero in the middle; the literal alone would end there.
    EXPECT_EQ(zvkBSTRToAnsi(std::u16string(u"a\0b", 3)), std::string("a\0b", 3));
}

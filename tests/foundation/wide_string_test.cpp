/*
 * Checks that zvkToWideString counts its length in UTF-8 bytes and keeps embedded NULs.
 */
#include "foundation/wide_string.h"

#include <gtest/gtest.h>

TEST(WideString, LengthOrWholeText)
{
    EXPECT_EQ(zvkToWideString("Жabc", 3), u"Жa");
    EXPECT_EQ(zvkToWideString("Жabc"), u"Жabc");
    EXPECT_EQ(zvkToWideString("ab\0cd", 5), std::u16string(u"ab\0cd", 5));
}

/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions, and the printf-like
 * formatter. Broken input is replaced by U+FFFD and not refused. The helper format collects its
 * arguments into the va_list that zvkFormatV takes.
 */
#include "foundation/text_conversion.h"

#include <gtest/gtest.h>

namespace {

// The attribute lets the compiler check arguments against the format. It needs this separate
// declaration because GCC rejects it in that place on a definition.
std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* f, ...)
{
    va_list arguments;
    va_start(arguments, f);
    std::string text = zvkFormatV(f, arguments);
    va_end(arguments);
    return text;
}

} // namespace

TEST(TextConversion, RoundTripsEveryPlane)
{
    const std::string narrow = "Rostrix Рус ĀŠ € \xF0\x9F\x98\x80";
    const std::u16string wide = u"Rostrix Рус ĀŠ € \U0001F600";
    EXPECT_EQ(zvkNarrowToWide(narrow), wide);
    EXPECT_EQ(zvkWideToNarrow(wide), narrow);
}

TEST(TextConversion, LengthOrTerminator)
{
    // With a length the inner NUL is kept as text; without one the text ends there.
    EXPECT_EQ(zvkWideToNarrow(u"abc\0def", 7), std::string("abc\0def", 7));
    EXPECT_EQ(zvkWideToNarrow(u"abc\0def"), "abc");
    EXPECT_EQ(zvkNarrowToWide("abcdef", 2), u"ab");
    EXPECT_EQ(zvkNarrowToWide("", zvkNoLength), u"");
    EXPECT_EQ(zvkNarrowToWide(nullptr), u"");
    EXPECT_EQ(zvkWideToNarrow(nullptr), "");
}

TEST(TextConversion, BrokenInputBecomesReplacementCharacters)
{
    // ED A0 80 gives three marks, one for each byte, because A0 may not follow ED and neither A0
    // nor 80 can start a character.
    const struct {
        std::string narrow;
        std::u16string wide;
    } cases[] = {
        {"a\xC3", u"a\uFFFD"},                   // cut off at the end
        {"\x80", u"\uFFFD"},                     // stray continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong form of "/"
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // encoded surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkNarrowToWide(c.narrow), c.wide);
    const char16_t lone[] = {u'x', 0xD800, u'y', 0xDC00, 0};
    EXPECT_EQ(zvkWideToNarrow(lone), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

TEST(TextConversion, FormatsWithoutLengthLimit)
{
    EXPECT_EQ(format("%s=%d", "count", 42), "count=42");
    EXPECT_EQ(format("%s", ""), "");
    EXPECT_EQ(format("%s", std::string(10000, 'x').c_str()).size(), 10000u);
}

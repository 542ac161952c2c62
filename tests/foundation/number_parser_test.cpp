/*
 * Table-driven checks of zvkNumberParser and of the shorter call zvkParseUnsigned. In the two
 * large tables each row gets a fresh parser and an output preloaded with a marker value, and the
 * returned result, the output, the stop position and the flags are compared one by one. Comparing
 * them separately matters because they vary independently: a parse can return false and still
 * store a value, or return true after an overflow. The remaining tests cover a null output and the
 * reuse of one parser for a second call.
 */
#include "foundation/number_parser.h"

#include <gtest/gtest.h>

namespace {

// The output holds this before a parse, and no row parses to it, so a row that expects it states
// that nothing was stored, which is different from a stored zero.
constexpr std::uint32_t untouched = 777;
constexpr unsigned C = zvkNumberParser::Complete;
constexpr unsigned E = zvkNumberParser::Empty;
constexpr unsigned V = zvkNumberParser::ValueStored;
constexpr unsigned O = zvkNumberParser::Overflow;

} // namespace

TEST(NumberParser, DigitsOfEachBase)
{
    // Bases 1 and 17 lie just outside the accepted range, so not even '0' is a digit there. '/'
    // and ':' are the ASCII neighbours of '0' and '9', which catches a range check that is off by
    // one.
    const struct {
        char c;
        int base;
        bool digit;
    } cases[] = {
        {'0', 1, false}, {'0', 17, false}, {'1', 2, true},   {'2', 2, false},  {'8', 9, true},   {'9', 9, false},
        {'9', 10, true}, {'a', 10, false}, {'a', 11, true},  {'b', 11, false}, {'A', 11, true},  {'f', 16, true},
        {'F', 16, true}, {'g', 16, false}, {'G', 16, false}, {' ', 16, false}, {'/', 10, false}, {':', 16, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkNumberParser::IsDigit(c.c, c.base), c.digit) << c.c << " base " << c.base;
    EXPECT_EQ(zvkNumberParser::DigitValue('7', 10), 7u);
    EXPECT_EQ(zvkNumberParser::DigitValue('a', 16), 10u);
    EXPECT_EQ(zvkNumberParser::DigitValue('F', 16), 15u);
}

TEST(NumberParser, ResultValueStopAndFlags)
{
    const struct {
        std::string_view text;
        std::size_t start;
        bool partial;
        int base;
        // True only if everything from start to the end was consumed. Overflow does not turn it
        // false, and partial does not turn it true: "12ab" with partial stores 12 and still
        // returns false.
        bool result;
        std::uint32_t value;
        // Index of the character that ended the parse. It is empty after a complete parse, but
        // also for an empty text or a bad base, so only the flags tell these apart.
        std::optional<std::size_t> stop;
        unsigned flags;
    } cases[] = {
        {"0", 0, false, 10, true, 0, {}, C | V},
        {"4294967295", 0, false, 10, true, 4294967295u, {}, C | V},
        {"4294967296", 0, false, 10, true, 4294967295u, {}, C | V | O},
        {"99999999999", 0, false, 10, true, 4294967295u, {}, C | V | O},
        {"12ab", 0, false, 10, false, untouched, 2, 0},
        {"12ab", 0, true, 10, false, 12, 2, V},
        {"ab", 0, true, 10, false, untouched, 0, 0},
        {"x12", 1, false, 10, true, 12, {}, C | V},
        {"12", 2, false, 10, false, untouched, {}, E},
        {"12", 9, true, 10, false, untouched, {}, E},
        {"", 0, true, 10, false, untouched, {}, E},
        {"12", 0, true, 1, false, untouched, {}, 0},
        {"12", 0, true, 17, false, untouched, {}, 0},
        {"ff", 0, false, 16, true, 255, {}, C | V},
        {"FfFfFfFf", 0, false, 16, true, 4294967295u, {}, C | V},
        {"100000000", 0, false, 16, true, 4294967295u, {}, C | V | O},
        {"g", 0, true, 16, false, untouched, 0, 0},
        {"fg", 0, true, 16, false, 15, 1, V},
        {"101", 0, false, 2, true, 5, {}, C | V},
        {"102", 0, true, 2, false, 2, 2, V},
        {"-1", 0, true, 10, false, untouched, 0, 0},
        // An overflow before a stop keeps what had been read, scaled by the
        // digit that overflowed.
        {"42949672960x", 0, true, 10, false, 4294967290u, 11, V | O},
        {"42949672960x", 0, false, 10, false, untouched, 11, O},
    };
    // In "42949672960x" the digits 429496729 times 10 give 4294967290, which still fits; adding
    // the 6 would pass 4294967295. The partial parse therefore stores 4294967290 and stops at
    // index 11.
    for (const auto& c : cases) {
        zvkNumberParser parser;
        std::uint32_t value = untouched;
        EXPECT_EQ(parser.ParseUnsigned(c.text, &value, c.start, c.partial, c.base), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(parser.GetStopPosition(), c.stop) << c.text;
        EXPECT_EQ(parser.GetFlags(), c.flags) << c.text;
    }
}

TEST(NumberParser, WithoutOutputNothingIsStored)
{
    zvkNumberParser parser;
    EXPECT_TRUE(parser.ParseUnsigned("7", nullptr, 0, true, 10));
    // The parse completes, but ValueStored stays off because there was no output to store into.
    EXPECT_EQ(parser.GetFlags(), C);
}

TEST(NumberParser, StateOfAnEarlierParseIsCleared)
{
    zvkNumberParser parser;
    // Leaves an overflow and a stop position behind. The next call is refused for its base, so
    // even a call that reads no digit has to reset both.
    parser.ParseUnsigned("99999999999x", nullptr, 0, true, 10);
    EXPECT_FALSE(parser.ParseUnsigned("5", nullptr, 0, true, 1));
    EXPECT_EQ(parser.GetFlags(), 0u);
    EXPECT_FALSE(parser.GetStopPosition());
}

TEST(NumberParser, ParseUnsignedTakesWholeTextsOnly)
{
    std::uint32_t value = untouched;
    // Overflow counts as success here too, with the value clamped to the maximum. A caller of this
    // form gets no flags and cannot tell the two apart.
    EXPECT_TRUE(zvkParseUnsigned("4294967296", value, 10));
    EXPECT_EQ(value, 4294967295u);
    value = untouched;
    EXPECT_FALSE(zvkParseUnsigned("12ab", value, 10));
    EXPECT_EQ(value, untouched);
    EXPECT_TRUE(zvkParseUnsigned("ff", value, 16));
    EXPECT_EQ(value, 255u);
    EXPECT_FALSE(zvkParseUnsigned("g", value, 16));
    // Still the 255 of the parse before: a failed call leaves the output as it was.
    EXPECT_EQ(value, 255u);
}

TEST(NumberParser, SignedResultValueStopAndFlags)
{
    constexpr std::int32_t untouchedSigned = -777;
    constexpr unsigned B = zvkNumberParser::OverflowBelow;
    // The limit depends on the sign: 2147483648 is clamped and sets Overflow, while -2147483648
    // fits and one less sets OverflowBelow. A sign with nothing after it stops at the sign itself,
    // but "-x" stops at the x, index 1.
    const struct {
        std::string_view text;
        std::size_t start;
        bool partial;
        int base;
        bool result;
        std::int32_t value;
        std::optional<std::size_t> stop;
        unsigned flags;
    } cases[] = {
        {"-12", 0, false, 10, true, -12, {}, C | V},
        {"+12", 0, false, 10, true, 12, {}, C | V},
        {"12x", 0, false, 10, false, untouchedSigned, 2, 0},
        {"12x", 0, true, 10, false, 12, 2, V},
        {"2147483647", 0, false, 10, true, 2147483647, {}, C | V},
        {"2147483648", 0, false, 10, true, 2147483647, {}, C | V | O},
        {"99999999999", 0, false, 10, true, 2147483647, {}, C | V | O},
        {"-2147483648", 0, false, 10, true, -2147483647 - 1, {}, C | V},
        {"-2147483649", 0, false, 10, true, -2147483647 - 1, {}, C | V | B},
        {"-99999999999", 0, false, 10, true, -2147483647 - 1, {}, C | V | B},
        // An overflow before a stop keeps the digits read before it.
        {"99999999999x", 0, true, 10, false, 999999999, 11, V | O},
        {"-", 0, true, 10, false, untouchedSigned, 0, 0},
        {"+", 0, true, 10, false, untouchedSigned, 0, 0},
        {"x-", 1, true, 10, false, untouchedSigned, 1, 0},
        {"-x", 0, true, 10, false, untouchedSigned, 1, 0},
        {"--1", 0, true, 10, false, untouchedSigned, 1, 0},
        {"1-", 0, true, 10, false, 1, 1, V},
        {"x-5", 1, false, 10, true, -5, {}, C | V},
        {"-5", 2, true, 10, false, untouchedSigned, {}, E},
        {"", 0, true, 10, false, untouchedSigned, {}, E},
        {"7fffffff", 0, false, 16, true, 2147483647, {}, C | V},
        {"80000000", 0, false, 16, true, 2147483647, {}, C | V | O},
        {"-80000000", 0, false, 16, true, -2147483647 - 1, {}, C | V},
        {"-Ff", 0, false, 16, true, -255, {}, C | V},
        {"-101", 0, false, 2, true, -5, {}, C | V},
        {"12", 0, true, 1, false, untouchedSigned, {}, 0},
        {"12", 0, true, 17, false, untouchedSigned, {}, 0},
    };
    // For "99999999999x" nine digits give 999999999; times 10 that is already past 2147483647, so
    // the value stays unscaled.
    for (const auto& c : cases) {
        zvkNumberParser parser;
        std::int32_t value = untouchedSigned;
        EXPECT_EQ(parser.ParseSigned(c.text, &value, c.start, c.partial, c.base), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(parser.GetStopPosition(), c.stop) << c.text;
        EXPECT_EQ(parser.GetFlags(), c.flags) << c.text;
    }
}

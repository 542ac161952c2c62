/*
 * Checks the texts made from numbers, byte counts and durations against tables of expected
 * strings. The tables lean towards the edges: zero, values around a rounding step, and the largest
 * value the type holds. Durations depend on the current language, so one table carries both
 * languages and a shared helper sets the language before it compares.
 */
#include "uikit/quantity_text.h"

#include "foundation/language.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::uint64_t maxCount = std::numeric_limits<std::uint64_t>::max();

struct DurationCase {
    std::uint32_t milliseconds;
    bool showAll;
    bool showMilliseconds;
    const char* english;
    const char* russian;
};

// Parts that are zero are dropped unless showAll is set, and if nothing is left the smallest unit
// shown stays, as in "0 ms". Minutes are the largest unit. For 65250 that is 60000 + 5000 + 250,
// so 1 min 5 sec 250 ms.
const DurationCase durationCases[] = {
    {65250, false, true, "1 min 5 sec 250 ms", "1 мин 5 сек 250 мс"},
    {3600000, false, true, "60 min", "60 мин"},
    {0, false, true, "0 ms", "0 мс"},
    {0, false, false, "0 sec", "0 сек"},
    {0, true, true, "0 min 0 sec 0 ms", "0 мин 0 сек 0 мс"},
    {0, true, false, "0 min 0 sec", "0 мин 0 сек"},
    {999, false, false, "0 sec", "0 сек"},
    {60500, false, true, "1 min 500 ms", "1 мин 500 мс"},
    {61000, false, true, "1 min 1 sec", "1 мин 1 сек"},
    {4294967295u, false, true, "71582 min 47 sec 295 ms", "71582 мин 47 сек 295 мс"},
};

// The pointer to member picks the column to compare with. The recorder has to stay empty:
// formatting must not open a modal window.
void expectDurations(int language, const char* DurationCase::*text)
{
    ModalRecorder recorder;
    zvkSetLanguage(language);
    for (const DurationCase& c : durationCases)
        EXPECT_EQ(zvkFormatDuration(c.milliseconds, c.showAll, c.showMilliseconds), c.*text)
            << c.milliseconds << " " << c.showAll << " " << c.showMilliseconds;
    EXPECT_TRUE(recorder.requests.empty());
}

} // namespace

TEST(QuantityText, DigitGroups)
{
    // 2^53 + 1 cannot be held exactly by a double, so its last digit would change if the value
    // passed through one.
    const struct {
        std::uint64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1 000"},
        {1234, "1 234"},
        {123456, "123 456"},
        {1048576, "1 048 576"},
        {(std::uint64_t{1} << 53) + 1, "9 007 199 254 740 993"},
        {maxCount, "18 446 744 073 709 551 615"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkFormatDigitGroups(c.value), c.text) << c.value;
}

TEST(QuantityText, ByteSizes)
{
    // Sizes are rounded to the nearest unit, halves upwards: 1536 / 1024 = 1.5 gives 2, while 1535
    // gives 1 and 511 gives 0. Units 7 and -1 are unknown and count as kilobytes. The largest
    // count rounds up to 2^54 Kb; adding half a unit before dividing would overflow there.
    const struct {
        std::uint64_t bytes;
        int unit;
        const char* text;
    } cases[] = {
        {1536, zvkKilobytes, "2 Kb"},
        {1535, zvkKilobytes, "1 Kb"},
        {1023, zvkKilobytes, "1 Kb"},
        {511, zvkKilobytes, "0 Kb"},
        {0, zvkKilobytes, "0 Kb"},
        {1 << 20, zvkKilobytes, "1 024 Kb"},
        {3ull << 30, zvkGigabytes, "3 Gb"},
        {(5ull << 20) + (1 << 19), zvkMegabytes, "6 Mb"},
        {1234567, zvkBytes, "1 234 567"},
        {1536, 7, "2 Kb"},
        {1536, -1, "2 Kb"},
        {maxCount, zvkBytes, "18 446 744 073 709 551 615"},
        {maxCount, zvkKilobytes, "18 014 398 509 481 984 Kb"},
        {maxCount, zvkGigabytes, "17 179 869 184 Gb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkFormatByteSize(c.bytes, c.unit), c.text) << c.bytes << " in unit " << c.unit;
}

TEST(QuantityText, DurationsInEnglish)
{
    expectDurations(0, &DurationCase::english);
}

TEST(QuantityText, DurationsInRussian)
{
    expectDurations(1, &DurationCase::russian);
}

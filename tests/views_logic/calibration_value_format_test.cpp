/*
 * Checks how a percentage is written next to its limit or tolerance, and when it counts as over
 * that limit. Both formatters write two decimals and leave the parenthesis out when the limit is
 * zero or negative. The wording follows the language, while the decimal point stays whatever the
 * numeric locale is, so one test changes both settings and puts both back.
 */
#include "views/calibration_value_format.h"

#include "foundation/language.h"
#include "tests/support/locale_probe.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

TEST(CalibrationValueFormat, ValueInPercentWithItsLimit)
{
    const struct {
        double value, limit;
        std::string limitText, toleranceText;
    } cases[] = {
        {4.0, 4.0, "4.00 % (should be less then 4.00 %)", "4.00 % (tolerance 4.00 %)"},
        {0.123, 0.5, "0.12 % (should be less then 0.50 %)", "0.12 % (tolerance 0.50 %)"},
        {16.25, 15.0, "16.25 % (should be less then 15.00 %)", "16.25 % (tolerance 15.00 %)"},
        {-0.5, 8.0, "-0.50 % (should be less then 8.00 %)", "-0.50 % (tolerance 8.00 %)"},
        // No limit to keep to: no parenthesis.
        {4.0, 0.0, "4.00 %", "4.00 %"},
        {4.0, -1.0, "4.00 %", "4.00 %"},
    };
    ModalRecorder recorder;
    for (const auto& c : cases) {
        EXPECT_EQ(zvkFormatLimitValue(c.value, c.limit), c.limitText);
        EXPECT_EQ(zvkFormatToleranceValue(c.value, c.limit), c.toleranceText);
    }
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(CalibrationValueFormat, RussianTextsKeepThePointOfTheNumbers)
{
    if (!systemHasLocale("ru_RU.UTF-8"))
        GTEST_SKIP() << "no Russian locale";
    ModalRecorder recorder;
    ASSERT_TRUE(zvkSetLanguage(1));
    // Copied into a string because the text setlocale returns may be overwritten by the next call,
    // and it is needed to restore the locale.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");
    EXPECT_EQ(zvkFormatLimitValue(4.5, 5.0), "4.50 % (должно быть меньше 5.00 %)");
    EXPECT_EQ(zvkFormatToleranceValue(8.25, 8.0), "8.25 % (допуск 8.00 %)");
    std::setlocale(LC_NUMERIC, numeric.c_str());
    zvkSetLanguage(0);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(CalibrationValueFormat, OnlyAValueAboveItsLimitIsOver)
{
    // Equality is within the limit: 4.00 against 4.00 is not over and 4.01 is, the smallest step
    // that two decimals can show.
    const struct {
        double value, limit;
        bool over;
    } cases[] = {
        {4.0, 4.0, false}, {4.01, 4.0, true}, {15.0, 15.0, false}, {15.01, 15.0, true},
        {8.0, 8.0, false}, {8.01, 8.0, true}, {0.5, 0.5, false},   {0.51, 0.5, true},
        {5.0, 5.0, false}, {5.01, 5.0, true}, {3.99, 4.0, false},  {-1.0, 0.0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkIsOverLimit(c.value, c.limit), c.over) << c.value << " against " << c.limit;
}

/*
 * Checks that a number's decimal text matches printf in the C locale and keeps its point when the
 * locale writes a comma.
 */
#include "views/decimal_text.h"

#include "tests/support/locale_probe.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdio>
#include <string>

namespace {

std::string printed(double value, int decimals)
{
    // DBL_MAX has 309 digits before the point, so with sign, point and five decimals it needs 316
    // characters and the terminator.
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

TEST(DecimalText, AsPrintfWritesItInTheCLocale)
{
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    const double values[] = {0.0,     -0.0,    0.125, 0.375, 2.675, -0.001,  1.005,
                             99.995,  1e6,     1e-7,  -12.5, 4.0,   1.0 / 3, 123456789.987654321,
                             DBL_MAX, -DBL_MAX};
    for (double value : values) {
        for (int decimals : {0, 1, 2, 5}) {
            EXPECT_EQ(zvkDecimalText(value, decimals), printed(value, decimals)) << value << " " << decimals;
        }
    }
    EXPECT_EQ(zvkDecimalText(4.0, 2), "4.00");
    EXPECT_EQ(zvkDecimalText(-0.001, 2), "-0.00");
}

TEST(DecimalText, ThePointStaysInAnyLocale)
{
    if (!systemHasLocale("ru_RU.UTF-8"))
        GTEST_SKIP() << "no Russian locale";
    std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");
    // Proves that the locale really writes a comma, as the next check would show nothing
    // otherwise.
    ASSERT_EQ(printed(1.5, 2), "1,50");
    EXPECT_EQ(zvkDecimalText(1.5, 2), "1.50");
    std::setlocale(LC_NUMERIC, "C");
}

/*
 * Checks which texts zvkStringToDouble accepts, running one shared set of conversions under the C
 * locale and again under a locale whose decimal separator is a comma.
 */
#include "foundation/number_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

void checkConversions()
{
    double value = 0;
    EXPECT_TRUE(zvkStringToDouble("1.5", value));
    EXPECT_EQ(value, 1.5);
    EXPECT_TRUE(zvkStringToDouble("-2e3", value));
    EXPECT_EQ(value, -2000.0);
    EXPECT_FALSE(zvkStringToDouble("", value));
    EXPECT_FALSE(zvkStringToDouble("1.5x", value));
    EXPECT_EQ(value, 1.5); // stored in any case
    EXPECT_FALSE(zvkStringToDouble("1e999", value));
    // The explicit length keeps the NUL inside the string, so a conversion that ends at the NUL
    // and accepts "1" fails here.
    EXPECT_FALSE(zvkStringToDouble(std::string("1\0"
                                               "5",
                                               3),
                                   value));
}

} // namespace

TEST(StringToDouble, AcceptsThePointInTheCLocale)
{
    checkConversions();
}

TEST(StringToDouble, RejectsNonFiniteTexts)
{
    for (const char* text :
         {"nan", "NaN", "-nan", "+NAN", "nan(1)", "inf", "-Inf", "+INF", "infinity", "-Infinity", "INFINITY"}) {
        double value = 0;
        EXPECT_FALSE(zvkStringToDouble(text, value)) << text;
    }
}

TEST(StringToDouble, AcceptsThePointUnderACommaLocale)
{
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    checkConversions();
    // The locale belongs to the whole process, so later tests would inherit the comma.
    std::setlocale(LC_NUMERIC, "C");
}

/*
 * Checks that zvkAddTrailingBackslash trims the path and ends it with a single forward slash,
 * while a blank path stays empty instead of turning into the root.
 */
#include "foundation/path_text.h"

#include <gtest/gtest.h>

TEST(AddTrailingBackslash, EndsTheTrimmedPathWithOneSeparator)
{
    const struct {
        std::string path, result;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"/data", "/data/"},
        {"/data/", "/data/"},
        {"  /data \t", "/data/"},
        {" /data/ ", "/data/"},
        {"/", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkAddTrailingBackslash(c.path), c.result) << '"' << c.path << '"';
}

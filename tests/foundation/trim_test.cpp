#include "foundation/trim.h"

#include <gtest/gtest.h>

TEST(Trim, RemovesCSpaceAtBothEnds)
{
    const struct {
        std::string text, trimmed;
    } cases[] = {
        {"", ""},
        {" \t\n\v\f\r", ""},
        {"  C:\\Data \r\n", "C:\\Data"},
        {"inner  space", "inner  space"},
        {"\xC2\xA0x", "\xC2\xA0x"}, // a UTF-8 no-break space is no C white space
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkTrim(c.text), c.trimmed) << '"' << c.text << '"';
}

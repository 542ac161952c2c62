/*
 * Checks the name picked from a set of message flags: the lowest icon bit decides, so 0x18 (0x08
 * and 0x10) gives the question icon, and flags without an icon bit give an empty name.
 */
#include "uikit/message_dialog.h"

#include <gtest/gtest.h>

TEST(MessageIconName, CustomWinsThenTheLowestIconBit)
{
    const struct {
        unsigned flags;
        const char* name;
    } cases[] = {
        {0x0, ""},
        {zvkICON_ERROR, "PNG_ERROR"},
        {zvkICON_INFORMATION, "PNG_INFO"},
        {zvkICON_TIP, "PNG_TIP"},
        {zvkICON_QUESTION, "PNG_QUESTION"},
        {zvkICON_WARNING, "PNG_WARNING"},
        {0x3, "PNG_ERROR"},
        {0x18, "PNG_QUESTION"},
        {0x14 | zvkDEFAULT_NO, "PNG_TIP"},
        {zvkDEFAULT_YES | zvkDEFAULT_CANCEL, ""},
        {0x10010, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkMessageIconName(c.flags), c.name) << std::hex << c.flags;
}

/*
 * Table-driven checks of two text splitters: one cuts a list at "|" and is paired with its join,
 * the other cuts a sender off at "#".
 */
#include "shell/message_lists.h"

#include <gtest/gtest.h>

using Members = std::vector<std::string>;

TEST(MessageLists, SplitKeepsInnerEmptyMembersAndDropsATrailingOne)
{
    const std::vector<std::pair<std::string, Members>> cases = {
        {"", {}},
        {"a.yeb", {"a.yeb"}},
        {"a.yeb|b.yeb", {"a.yeb", "b.yeb"}},
        {"a.yeb|", {"a.yeb"}},
        {"|a.yeb", {"", "a.yeb"}},
        {"a||b", {"a", "", "b"}},
        {"|", {""}},
        {"a||", {"a", ""}},
    };
    for (const auto& [text, members] : cases) {
        EXPECT_EQ(zvkSplitMessageList(text), members) << text;
        // A trailing "|" does not survive the round trip: "a.yeb|" splits to one member, which
        // joins back as "a.yeb". Such rows check the split alone.
        if (text.empty() || text.back() != '|') {
            EXPECT_EQ(zvkJoinMessageList(members), text);
        }
    }
}

TEST(MessageLists, TheSenderIsWhatPrecedesTheFirstHash)
{
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"Orvano#a.yeb|b.yeb", "Orvano", "a.yeb|b.yeb"},
        {"Orvano#C:\\data\\#1.yeb", "Orvano", "C:\\data\\#1.yeb"},
        {"#a.yeb", "", "a.yeb"},
        {"Orvano#", "Orvano", ""},
        {"Orvano", "Orvano", ""},
    };
    // Only the first "#" cuts, so the one in "#1.yeb" stays in the rest.
    for (const auto& [text, sender, rest] : cases) {
        const zvkSenderPrefixedText split = zvkSplitSenderPrefixed(text);
        EXPECT_EQ(split.sender, sender) << text;
        EXPECT_EQ(split.rest, rest) << text;
    }
}

/*
 * Converts between message texts and their parts by plain searching for the separators, with no
 * escaping, so a member that holds "|" comes back from a join and split as two.
 */
#include "shell/message_lists.h"

std::vector<std::string> zvkSplitMessageList(const std::string& text)
{
    std::vector<std::string> members;
    std::size_t start = 0;
    // "a||b|" gives "a", "" and "b": after the last bar start equals the size, 5, and the loop
    // ends.
    while (start < text.size()) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string::npos) {
            members.push_back(text.substr(start));
            break;
        }
        members.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return members;
}

std::string zvkJoinMessageList(const std::vector<std::string>& members)
{
    std::string text;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0)
            text += '|';
        text += members[i];
    }
    return text;
}

zvkSenderPrefixedText zvkSplitSenderPrefixed(const std::string& text)
{
    const std::size_t hash = text.find('#');
    if (hash == std::string::npos)
        return {text, {}};
    return {text.substr(0, hash), text.substr(hash + 1)};
}

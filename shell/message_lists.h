#pragma once
// The text forms of the messages between the family's programs: lists whose
// members are joined by "|", and texts that begin with their sender's name
// and "#".
#include <string>
#include <vector>

// An empty member between two separators counts, a trailing one does not,
// so an empty text is an empty list.
std::vector<std::string> zvkSplitMessageList(const std::string& text);
std::string zvkJoinMessageList(const std::vector<std::string>& members);

struct zvkSenderPrefixedText {
    std::string sender;
    std::string rest;
};
// Split at the first "#"; without one the whole text is the sender.
zvkSenderPrefixedText zvkSplitSenderPrefixed(const std::string& text);

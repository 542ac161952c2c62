#pragma once
// Text helpers of the toolkit: the common folder of several paths and a file
// name proposed from free text.
#include <string>
#include <vector>

// The longest prefix that every text shares, compared byte by byte, cut back
// to just after the last separator seen in it (a separator at the first
// difference does not count). Empty for fewer than two texts. A prefix that
// would end inside a UTF-8 character ends before that character.
std::string zvkCommonPrefix(const std::vector<std::string>& texts, const std::string& separators);

// The text without the characters a file name cannot hold (" & * . / : < >
// ? \ |), each becoming a blank when replaceWithBlank is set; runs of blanks
// become one and the ends are trimmed.
std::string zvkMakeFileName(const std::string& text, bool replaceWithBlank);

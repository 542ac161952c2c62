#include "uikit/string_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PrefixCase {
    std::vector<std::string> texts;
    std::string separators;
    std::string expected;
};

const PrefixCase prefixCases[] = {
    {{"C:\\Data\\A\\x.bmp", "C:\\Data\\B\\y.bmp"}, "\\", "C:\\Data\\"},
    // The first text ends inside the second: still cut after its separator.
    {{"C:\\Data\\file", "C:\\Data\\file2"}, "\\", "C:\\Data\\"},
    {{"abc", "abd"}, "\\", "ab"},
    {{"C:\\Data\\x"}, "\\", ""},
    {{}, "\\", ""},
    {{"abc", "abc"}, "\\", "abc"},
    {{"/x/y/1", "/x/y/2", "/x/z"}, "/", "/x/"},
    {{"/x/y/1", "/x/y/2", "/q"}, "/", "/"},
    // A separator where the texts first differ is not part of the prefix.
    {{"a\\b", "a/c"}, "\\", "a"},
    {{"a/b\\c", "a/b\\d"}, "/\\", "a/b\\"},
    {{"abc", ""}, "", ""},
    // Two-byte characters that share their first byte.
    {{"a\xC3\xA9", "a\xC3\xA8"}, "\\", "a"},
    {{"\xC3\xA9"
      "1",
      "\xC3\xA9"
      "2"},
     "\\",
     "\xC3\xA9"},
    // Four-byte characters that differ in the last byte.
    {{"x\xF0\x9F\x98\x80", "x\xF0\x9F\x98\x81"}, "", "x"},
    // Stray bytes that start no character are kept as they are.
    {{"a\x80"
      "1",
      "a\x80"
      "2"},
     "",
     "a\x80"},
};

TEST(CommonPrefix, IsCutAfterTheLastSeparatorAndNeverInsideACharacter)
{
    for (const PrefixCase& c : prefixCases) {
        std::string texts;
        for (const std::string& text : c.texts)
            texts += "[" + text + "]";
        EXPECT_EQ(zvkCommonPrefix(c.texts, c.separators), c.expected) << texts;
    }
}

struct FileNameCase {
    std::string text;
    bool replaceWithBlank;
    std::string expected;
};

const FileNameCase fileNameCases[] = {
    {"Subject: a.b / left", true, "Subject a b left"},
    {"Subject: a.b / left", false, "Subject ab left"},
    {"a..b", true, "a b"},
    {"a..b", false, "ab"},
    {" x ", true, "x"},
    {"?", true, ""},
    {"\"&*./:<>?\\|", true, ""},
    {"a\"b&c*d<e>f|g", true, "a b c d e f g"},
    {"a  \t  b", true, "a \t b"},
    {"Иванов: Пётр", true, "Иванов Пётр"},
};

TEST(MakeFileName, DropsOrBlanksForbiddenCharactersAndCollapsesBlanks)
{
    for (const FileNameCase& c : fileNameCases)
        EXPECT_EQ(zvkMakeFileName(c.text, c.replaceWithBlank), c.expected) << c.text << " " << c.replaceWithBlank;
}

} // namespace

#include "shell/program/help_project.h"

#include <gtest/gtest.h>

TEST(HelpProject, ReadsTheNamesAndCharsetAsTheToolkitDoes)
{
    struct Case {
        std::string text;
        zvkHelpProject project;
    };
    const std::string fullLine(299, 'x');
    const Case cases[] = {
        {"[OPTIONS]\nTitle=T\nContents file=c.hhc\nIndex file=i.hhk\nCharset=utf-8\n", {"c.hhc", "i.hhk", "utf-8"}},
        // Keys in any case, CR LF ends, the last line wins, values as they stand.
        {"CONTENTS FILE=a.hhc\r\ncontents file=b.hhc\r\nCharSet= koi8-r \r\n", {"b.hhc", "", " koi8-r "}},
        // No space is dropped from a key; the value's case stays.
        {"Contents file = c.hhc\nIndex File=I.HHK", {"", "I.HHK", ""}},
        // Nothing after a zero byte is read.
        {std::string("Charset=utf-8\0\nCharset=bogus", 29), {"", "", "utf-8"}},
        // A line is cut every 299 characters: its rest reads as a line.
        {fullLine + "Charset=bogus\n", {"", "", "bogus"}},
        {"x" + fullLine + "Charset=bogus\n", {"", "", ""}},
        // "&", "<" and ">" come as entities, which also moves the cut.
        {"Contents file=a&b<c>.hhc\n", {"a&amp;b&lt;c&gt;.hhc", "", ""}},
        {std::string(50, '&') + std::string(49, 'x') + "Charset=bogus\n", {"", "", "bogus"}},
        {std::string(50, '<') + std::string(99, 'x') + "Charset=bogus\n", {"", "", "bogus"}},
        {"", {"", "", ""}},
    };
    for (const Case& c : cases) {
        const zvkHelpProject project = zvkReadHelpProject(c.text);
        EXPECT_EQ(project.contentsFile, c.project.contentsFile) << c.text.substr(0, 40);
        EXPECT_EQ(project.indexFile, c.project.indexFile) << c.text.substr(0, 40);
        EXPECT_EQ(project.charset, c.project.charset) << c.text.substr(0, 40);
    }
}

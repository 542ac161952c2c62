#include "platform/case_fold.h"

#include <gtest/gtest.h>

TEST(CaseFold, FoldsLettersOfTheProgramsLanguages)
{
    const struct { const char* text; const char* folded; } cases[] = {
        {"Software\\Tamzo", "software\\tamzo"},
        {"HOME_DIRECTORY", "home_directory"},
        {"ÀÉÎÕÜ×", "àéîõü×"},        // the multiplication sign is no letter
        {"ĀČĘĢĶĻŅŠŪŽ", "āčęģķļņšūž"}, // Baltic letters, both runs of Latin Extended-A
        {"ŁŃŚŹŻ", "łńśźż"},
        {"ȘȚ", "șț"},
        {"ΑΩ", "αω"},
        {"ЁЖЯ", "ёжя"},
        {"already lower 123", "already lower 123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldCase(c.text), c.folded) << c.text;
}

TEST(CaseFold, KeepsMalformedBytes)
{
    const std::string broken = "A\xC3";   // sequence cut off at the end
    EXPECT_EQ(foldCase(broken), "a\xC3");
    const std::string stray = "\x80Z";
    EXPECT_EQ(foldCase(stray), "\x80z");
}

TEST(CaseFold, ComparesFolded)
{
    EXPECT_TRUE(equalsFolded("Dictionary", "DICTIONARY"));
    EXPECT_TRUE(equalsFolded("Русский", "РУССКИЙ"));
    EXPECT_FALSE(equalsFolded("Rus", "Russian"));
}

#include "platform/case_fold.h"

#include "platform/unicode.h"

#include <gtest/gtest.h>

TEST(CaseFold, FoldsLettersOfTheProgramsLanguages)
{
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Software\\Tamzo", "software\\tamzo"},
        {"HOME_DIRECTORY", "home_directory"},
        {"ÀÉÎÕÜ×", "àéîõü×"},         // the multiplication sign is no letter
        {"ĀČĘĢĶĻŅŠŪŽ", "āčęģķļņšūž"}, // Baltic letters, both runs of Latin Extended-A
        {"ŁŃŚŹŻ", "łńśźż"},
        {"ȘȚ", "șț"},
        {"ΑΩ", "αω"},
        {"ΆΈΉΊΌΎΏΪΫ", "άέήίόύώϊϋ"}, // accented capitals
        {"ΟΔΟΣ οδος", "οδοσ οδοσ"}, // the final sigma folds with sigma
        {"ϐϑϕϖϰϱϴϵ", "βθφπκρθε"},   // letter-like symbols
        {"ͰͲͶͿϏϘϮϷϹϺϽϾϿ", "ͱͳͷϳϗϙϯϸϲϻͻͼͽ"},
        {"ΐΰ;΅·", "ΐΰ;΅·"}, // no single-letter fold, no letters
        {"ЀЁЂЃЄЅІЇЈЉЊЋЌЍЎЏ", "ѐёђѓєѕіїјљњћќѝўџ"},
        {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
        {"ЁЖЯ", "ёжя"},
        {"already lower 123", "already lower 123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldCase(c.text), c.folded) << c.text;
}

TEST(CaseFold, KeepsMalformedBytes)
{
    const std::string broken = "A\xC3"; // sequence cut off at the end
    EXPECT_EQ(foldCase(broken), "a\xC3");
    const std::string stray = "\x80Z";
    EXPECT_EQ(foldCase(stray), "\x80z");
}

TEST(CaseFold, FoldingAFoldedTextChangesNothing)
{
    std::string all;
    for (char32_t c = 1; c < 0x500; ++c)
        if (c < 0xD800)
            appendUtf8(c, all);
    EXPECT_EQ(foldCase(foldCase(all)), foldCase(all));
}

TEST(CaseFold, ComparesFolded)
{
    EXPECT_TRUE(equalsFolded("Dictionary", "DICTIONARY"));
    EXPECT_TRUE(equalsFolded("Русский", "РУССКИЙ"));
    EXPECT_TRUE(equalsFolded("Ελληνικά", "ΕΛΛΗΝΙΚΆ"));
    EXPECT_TRUE(equalsFolded("Ύψος", "ύψοσ"));
    EXPECT_FALSE(equalsFolded("Ύψος", "υψος")); // accents are kept
    EXPECT_FALSE(equalsFolded("Rus", "Russian"));
}

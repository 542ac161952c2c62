/*
 * Checks the functions that translate between finger codes in file names and finger indices, then
 * the path order and the choice of a full set that build on them. Indices 0 to 4 are the right
 * hand, 5 to 9 the left, and 10 means no finger. The selection tests lean on the comparator, so a
 * change of its order shows up in both places.
 */
#include "media/finger_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(FingerCode, TenCodesInIndexOrderAndTheHands)
{
    const char* expected[] = {"1R", "2R", "3R", "4R", "5R", "1L", "2L", "3L", "4L", "5L"};
    for (unsigned i = 0; i < zvkFingerCount; ++i) {
        EXPECT_EQ(zvkGetFingerCode(i), expected[i]);
        EXPECT_EQ(zvkIsRightHandFinger(i), i < 5) << i;
    }
    EXPECT_EQ(zvkGetFingerCode(10), "");
    // An index far past the end must act like 10, so a test for the value 10 alone would not do.
    EXPECT_EQ(zvkGetFingerCode(4000000000u), "");
    EXPECT_FALSE(zvkIsRightHandFinger(10));
}

TEST(FingerCode, ParsesTheCodeAndTheRestOfTheName)
{
    struct Case {
        std::string name;
        unsigned index;
        std::string rest;
    };
    // The code must be the first two characters, in either case. In the last entry a two-byte
    // UTF-8 letter stands before it, so nothing is parsed. Its literal is split because the digit
    // 1 would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"1R.bmp", 0, ".bmp"},
        {"5l_x.bmp", 9, "_x.bmp"},
        {"2R", 1, ""},
        {"3r", 2, ""},
        {"1L", 5, ""},
        {"0R.bmp", 10, "0R.bmp"},
        {"6L.bmp", 10, "6L.bmp"},
        {"1X.bmp", 10, "1X.bmp"},
        {"R1.bmp", 10, "R1.bmp"},
        {"1", 10, "1"},
        {"", 10, ""},
        {"\xC3\xA9"
         "1R",
         10,
         "\xC3\xA9"
         "1R"},
    };
    for (const Case& c : cases) {
        // The preset text proves that rest is written in every case: without a code it must
        // receive the whole name.
        std::string rest = "stale";
        EXPECT_EQ(zvkParseFingerCode(c.name, &rest), c.index) << c.name;
        EXPECT_EQ(rest, c.rest) << c.name;
    }
    // The second argument can be left out. 4L is 5 + 3 = 8.
    EXPECT_EQ(zvkParseFingerCode("4L.bmp"), 8u);
}

TEST(FingerCode, PathIndexReadsTheNameAfterEitherSeparator)
{
    EXPECT_EQ(zvkGetPathFingerIndex("/data/S01/3L.bmp"), 7u);
    EXPECT_EQ(zvkGetPathFingerIndex("C:\\data\\2r.bmp"), 1u);
    // A folder named like a code does not count.
    EXPECT_EQ(zvkGetPathFingerIndex("/data/1R/notes.bmp"), 10u);
    EXPECT_EQ(zvkGetPathFingerIndex("5R.bmp"), 4u);
}

TEST(FingerCode, ComparesFolderThenFingerThenRest)
{
    struct Case {
        std::string a;
        std::string b;
        int sign;
    };
    // Fingers rank by index and not as text: 5R is 4 and 1L is 5, so 5Rz comes before 1Lx although
    // "1" sorts before "5".
    const Case cases[] = {
        {"C:\\a\\2R.bmp", "C:\\b\\1R.bmp", -1}, // folders decide before fingers
        {"/d/5Rz.bmp", "/d/1Lx.bmp", -1},
        {"/d/5L.bmp", "/d/notes.bmp", -1}, // names without a code follow
        {"C:\\a\\1Rb.bmp", "C:\\a\\1rb.bmp", 0},
        {"/d/1Ra.bmp", "/d/1Rb.bmp", -1},
        {"/d/x/1R.bmp", "/d/1R.bmp", 1}, // "/d/x" > "/d": the longer folder text
        {"2R.bmp", "1R.bmp", 1},         // each its own folder part: plain texts
        {"abc", "abd", -1},
    };
    for (const Case& c : cases) {
        const int forward = zvkCompareFingerPaths(c.a, c.b);
        const int backward = zvkCompareFingerPaths(c.b, c.a);
        // Just the sign of the result matters, so it is reduced to -1, 0 or 1 before comparing.
        // Swapping the paths must flip it, and a tie must stay 0.
        EXPECT_EQ((forward > 0) - (forward < 0), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ((backward > 0) - (backward < 0), -c.sign) << c.b << " / " << c.a;
    }
}

namespace {

// The texts are simply joined, so the folder has to bring its own separator.
std::vector<std::string> inFolder(const std::string& folder, const std::vector<std::string>& names)
{
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(folder + name);
    return paths;
}

} // namespace

TEST(FingerCode, SelectionKeepsOnePathPerFingerOrEmptiesTheList)
{
    const std::vector<std::string> ten = {"1R.bmp", "2R.bmp", "3R.bmp", "4R.bmp", "5R.bmp",
                                          "1L.bmp", "2L.bmp", "3L.bmp", "4L.bmp", "5L.bmp"};

    // Nine different fingers.
    std::vector<std::string> nine = inFolder("/s/", {ten.begin(), ten.begin() + 9});
    // A set that is one finger short, here 5L, is refused, and the list is cleared and not left as
    // it was.
    EXPECT_FALSE(zvkSelectFingerSet(nine));
    EXPECT_TRUE(nine.empty());

    // Eleven paths covering only nine fingers.
    std::vector<std::string> eleven = inFolder("/s/", {ten.begin(), ten.begin() + 9});
    // Eleven paths are more than ten, but 1Rb repeats finger 0 and notes.bmp has no finger.
    // Counting paths would wrongly accept this list.
    eleven.push_back("/s/1Rb.bmp");
    eleven.push_back("/s/notes.bmp");
    EXPECT_FALSE(zvkSelectFingerSet(eleven));
    EXPECT_TRUE(eleven.empty());

    // Twelve paths, two fingers twice, in reverse order: the first folder
    // and the smallest rest win, in comparator order.
    std::vector<std::string> twelve = inFolder("/s/", ten);
    // Folder "/a/" ranks before "/s/", and "-.bmp" before ".bmp" since '-' is 0x2D and '.' is
    // 0x2E. These two therefore displace /s/3L.bmp and /s/1R.bmp.
    twelve.push_back("/a/3L.bmp");
    twelve.push_back("/s/1R-.bmp");
    std::reverse(twelve.begin(), twelve.end());
    ASSERT_TRUE(zvkSelectFingerSet(twelve));
    std::vector<std::string> expected = {"/a/3L.bmp", "/s/1R-.bmp"};
    // Eight of the ten original paths remain beside the two winners, ten in all.
    for (const std::string& name : ten) {
        if (name != "1R.bmp" && name != "3L.bmp")
            expected.push_back("/s/" + name);
    }
    std::sort(expected.begin(), expected.end(),
              [](const std::string& a, const std::string& b) { return zvkCompareFingerPaths(a, b) < 0; });
    EXPECT_EQ(twelve, expected);
}

TEST(FingerCode, SelectionKeepsTheFirstOfPathsThatRankEqual)
{
    std::vector<std::string> paths = inFolder("/s/",
                                              {"2R.bmp", "3R.bmp", "4R.bmp", "5R.bmp", "1L.bmp", "2L.bmp", "3L.bmp",
                                               "4L.bmp", "5L.bmp"});
    // The two spellings of 1R compare as 0 and stand at opposite ends of the list, so input order
    // alone decides which one stays.
    paths.insert(paths.begin(), "/s/1rb.bmp");
    paths.push_back("/s/1Rb.bmp");
    ASSERT_TRUE(zvkSelectFingerSet(paths));
    EXPECT_EQ(paths.front(), "/s/1rb.bmp");
}

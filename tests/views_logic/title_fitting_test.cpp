/*
 * Checks how a title is shortened to a label's width, with the text measured by a function the
 * caller passes in. Fixed-width measuring makes the expected cuts easy to count by hand. A second,
 * proportional measure compares the function with a slow reference that follows the rule
 * literally, over a whole range of widths. The last test limits the number of measurements, so a
 * correct but slow search would fail there.
 */
#include "views/title_fitting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character 10 pixels wide, a UTF-8 character counted once.
int tenPerCharacter(const std::string& text)
{
    int characters = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts each character at
        // its first byte.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    }
    return characters * 10;
}

TEST(FitTitle, KeepsWhatFits)
{
    // Twelve characters take exactly 120 pixels, so a text as wide as the label counts as fitting.
    EXPECT_EQ(zvkFitTitle("/data/1R.bmp", 120, tenPerCharacter), "/data/1R.bmp");
    EXPECT_EQ(zvkFitTitle("Subject", 70, tenPerCharacter), "Subject");
}

TEST(FitTitle, ALongPathKeepsItsTailWhileTheNameFits)
{
    // 20 characters; 12 fit, of which 3 are the dots.
    EXPECT_EQ(zvkFitTitle("/home/data/1R_01.bmp", 120, tenPerCharacter), "...1R_01.bmp");
    // The name alone fits, so the path is cut from the left even into the
    // name, to make room for the dots.
    EXPECT_EQ(zvkFitTitle("/home/data/1R_01.bmp", 90, tenPerCharacter), "...01.bmp");
}

TEST(FitTitle, ANameTooWideKeepsItsHead)
{
    // The name's 14 characters need 140 pixels, so the directory is dropped and five characters
    // plus three dots fill the 80.
    EXPECT_EQ(zvkFitTitle("/home/data/1R_capture.bmp", 80, tenPerCharacter), "1R_ca...");
    EXPECT_EQ(zvkFitTitle("1R_capture.bmp", 80, tenPerCharacter), "1R_ca...");
}

TEST(FitTitle, CutsWholeCyrillicCharacters)
{
    EXPECT_EQ(zvkFitTitle("/данные/снимок.bmp", 120, tenPerCharacter), "...нимок.bmp");
    EXPECT_EQ(zvkFitTitle("/данные/большой_снимок.bmp", 80, tenPerCharacter), "больш...");
}

TEST(FitTitle, StopsAtOneCharacter)
{
    // The last character stays even when the result is too wide: "A..." takes 40 pixels in a label
    // of 5. A title of one character is never cut, so it gets no dots.
    EXPECT_EQ(zvkFitTitle("Ab", 5, tenPerCharacter), "A...");
    EXPECT_EQ(zvkFitTitle("Я", 5, tenPerCharacter), "Я");
}

// Narrow, wide and Cyrillic characters of different widths.
int proportional(const std::string& text)
{
    int width = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if ((c & 0xC0) == 0x80)
            continue;
        width += c == 'i' || c == '.' || c == '/' ? 4 : c == 'W' || c == 'm' ? 14 : c >= 0x80 ? 11 : 8;
    }
    return width;
}

// The rule as written: characters come off one at a time, each shortened
// text measured with its dots.
std::string oneByOne(const std::string& title, int labelWidth)
{
    // With no slash the whole title is the name. A title ending in a slash has an empty name and
    // is cut from the left as a path.
    const std::size_t slash = title.rfind('/');
    const std::string name = slash == std::string::npos ? title : title.substr(slash + 1);
    std::string text = title;
    bool cutAtEnd = false;
    int width = proportional(text);
    if (!name.empty() && proportional(name) > labelWidth) {
        text = name;
        cutAtEnd = true;
        width = proportional(name);
    }
    // Splits the text into whole characters, continuation bytes joining the one before, so that a
    // cut cannot leave half a character.
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            characters.emplace_back();
        characters.back() += text[at];
    }
    bool cut = false;
    // The first comparison uses the width without dots, so a text that fits is left alone; after a
    // cut the dots count too.
    while (labelWidth < width && characters.size() >= 2) {
        cut = true;
        if (cutAtEnd)
            characters.pop_back();
        else
            characters.erase(characters.begin());
        std::string rest;
        for (const std::string& character : characters)
            rest += character;
        text = rest;
        width = proportional(cutAtEnd ? text + "..." : "..." + text);
    }
    return !cut ? text : cutAtEnd ? text + "..." : "..." + text;
}

TEST(FitTitle, GivesWhatCuttingOneCharacterAtATimeGives)
{
    for (const std::string title : {"/home/mWiW/data/1R_01_mimi.bmp", "/данные/Wi/большой_снимок.bmp", "iWmi",
                                    "/mnt/iiiiiiiiii/WWWWWWWWWW.bmp"}) {
        // Runs from no room at all to 10 pixels more than the title needs, covering both ways of
        // cutting and the uncut title.
        for (int labelWidth = 0; labelWidth <= proportional(title) + 10; ++labelWidth)
            EXPECT_EQ(zvkFitTitle(title, labelWidth, proportional), oneByOne(title, labelWidth))
                << title << " in " << labelWidth;
    }
}

TEST(FitTitle, ALongPathTakesAFewMeasurements)
{
    // The path grows to 203 characters and the name part brings it to 210. Cutting down to the 7
    // that fit beside the dots would take 203 single steps, while halving the range needs about 8,
    // so the limit of 12 rules out a linear search.
    std::string path = "/data";
    while (path.size() < 200)
        path += "/captures";
    path += "/1R.bmp";
    int measurements = 0;
    const auto counting = [&measurements](const std::string& text) {
        ++measurements;
        return tenPerCharacter(text);
    };
    EXPECT_EQ(zvkFitTitle(path, 100, counting), ".../1R.bmp");
    EXPECT_LE(measurements, 12);
}

} // namespace

#include "views/title_fitting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every character 10 pixels wide, a UTF-8 character counted once.
int tenPerCharacter(const std::string& text)
{
    int characters = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    }
    return characters * 10;
}

TEST(FitTitle, KeepsWhatFits)
{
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
    EXPECT_EQ(zvkFitTitle("Ab", 5, tenPerCharacter), "A...");
    EXPECT_EQ(zvkFitTitle("Я", 5, tenPerCharacter), "Я");
}

} // namespace

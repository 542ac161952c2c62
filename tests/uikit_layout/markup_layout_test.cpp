/*
 * Lays out marked-up text on a canvas with fixed character sizes, so that each position can be
 * worked out by hand, and compares the drawn runs and the returned size. A table covers wrapping,
 * alignment, gaps and codes; each text is laid out once with drawing and measured once without.
 * Further tests pass one state stack through several layouts, because groups left open carry over.
 * The last one shows that escaped text can't start a group.
 */
#include "uikit/markup_layout.h"

#include "tests/uikit_layout/fixed_metrics_canvas.h"
#include "uikit/markup_escape.h"

#include <gtest/gtest.h>

#include <string>

// Metrics of FixedMetricsCanvas at 10 points: characters 5 wide and 12 high,
// a space 5 wide and 10 high; bold characters 6 wide; "W" 15 wide.
namespace {

struct Layout {
    zvkPoint size;
    std::string drawing;
};

// Without a stack from the caller each layout starts from a fresh one; with it, the saved states
// outlive the call.
Layout layOut(const std::string& text, int width, unsigned flags = 0, bool wordWrap = true,
              zvkMarkupStateStack* stack = nullptr)
{
    FixedMetricsCanvas canvas;
    zvkMarkupStateStack ownStack;
    // The 4 is the number of spaces a tab advances, and the final 0 means there is no reference
    // width.
    const zvkMarkupLayoutSettings settings{text, flags, 4, wordWrap, 0};
    const zvkPoint size = zvkLayoutMarkup(canvas, settings, stack ? *stack : ownStack, zvkRect(0, 0, width, 0), true);
    return {size, canvas.Drawing()};
}

zvkPoint naturalSize(const std::string& text)
{
    FixedMetricsCanvas canvas;
    zvkMarkupStateStack stack;
    // With neither a width nor a reference width nothing wraps, so the result is the size the text
    // takes by itself. The last argument turns drawing off, which must leave the canvas untouched.
    const zvkPoint size = zvkLayoutMarkup(canvas, {text, 0, 4, true, 0}, stack, zvkRect(), false);
    EXPECT_TRUE(canvas.drawn.empty());
    return size;
}

struct LayoutCase {
    const char* what;
    std::string text;
    int width;
    unsigned flags;
    bool wordWrap;
    // The width is the given one, even if the text is narrower; only a negative width gives the
    // text's own. The height is the sum of the lines, such as 12 + 10 + 12 = 34 with an empty line
    // in the middle.
    zvkPoint size;
    // Justified in 41, three words of 10 and two gaps of 5 take 40; the spare unit goes to the
    // last gap, which puts "cc" at 31. Centred in 40, "a b" takes 15, and half of the remaining 25
    // rounds up to 13. With two spaces the line counts as 20 and starts at 10, though only one gap
    // is drawn.
    std::string drawing;
    // A group after a word adds a gap even at the very end: "ab~C" is 10 + 5 = 15 wide.
    zvkPoint natural;
};

// clang-format off
const LayoutCase layoutCases[] = {
    {"empty text", "", 200, 0, true, {200, 0}, "", {0, 0}},
    {"two tildes are nothing", "a~~b", 200, 0, true, {200, 12}, "ab@0,0", {10, 12}},
    {"a tilde at the end is nothing", "ab~", 200, 0, true, {200, 12}, "ab@0,0", {10, 12}},
    {"a group ends a word: one gap", "a~B~b", 200, 0, true, {200, 12}, "a@0,0 b[B]@10,0", {16, 12}},
    {"an empty line is as high as a space", "a\n\nb", 200, 0, true, {200, 34}, "a@0,0 b@0,22", {5, 34}},
    {"a line of codes takes no room and acts on the next", "~B~\nb", 200, 0, true, {200, 12}, "b[B]@0,0", {6, 12}},
    {"a word is cut at the overflowing character", "abcdefg", 20, 0, true, {20, 24}, "abcd@0,0 efg@0,12", {35, 12}},
    {"a character wider than the line stands alone", "aWb", 12, 0, true, {12, 36}, "a@0,0 b@0,24", {25, 12}},
    {"words wrap whole", "ab cdef", 20, 0, true, {20, 24}, "ab@0,0 cdef@0,12", {35, 12}},
    {"justified: the last word ends at the right edge, the last line is not stretched", "aa bb cc dd ee", 41,
     zvkMarkupJustify, true, {41, 24}, "aa@0,0 bb@15,0 cc@31,0 dd@0,12 ee@15,12", {70, 12}},
    {"justified: a line ended by a line feed is not stretched", "aa bb\ncc dd", 41, zvkMarkupJustify, true,
     {41, 24}, "aa@0,0 bb@15,0 cc@0,12 dd@15,12", {25, 24}},
    {"centred: two spaces give one gap but both count", "a  b", 40, zvkMarkupAlignCentre, true, {40, 12},
     "a@10,0 b@20,0", {15, 12}},
    {"centred: one space", "a b", 40, zvkMarkupAlignCentre, true, {40, 12}, "a@13,0 b@23,0", {15, 12}},
    {"centred: a trailing space before a wrap shifts the line left", "aa bb", 22, zvkMarkupAlignCentre, true,
     {22, 24}, "aa@4,0 bb@6,12", {25, 12}},
    {"right-aligned", "a b", 40, zvkMarkupAlignRight, true, {40, 12}, "a@25,0 b@35,0", {15, 12}},
    {"justify wins over right", "aa bb cc dd", 41, zvkMarkupJustify | zvkMarkupAlignRight, true, {41, 24},
     "aa@0,0 bb@15,0 cc@31,0 dd@31,12", {55, 12}},
    {"a run sticking out shows only the characters wholly inside", "abcd", 12, 0, false, {12, 12}, "a@0,0 b@5,0",
     {20, 12}},
    {"a negative width wraps nothing", "ab cd", -1, 0, true, {25, 12}, "", {25, 12}},
    {"a T code advances by space widths", "a~T(2)~b", 200, 0, true, {200, 12}, "a@0,0 b@20,0", {25, 12}},
    {"a tab advances four spaces and acts as a space", "a\tb", 200, 0, true, {200, 12}, "a@0,0 b@30,0", {35, 12}},
    {"# takes the colour back", "~C(255)~r~#~k", 200, 0, true, {200, 12}, "r[c255,0,0]@0,0 k@10,0", {15, 12}},
    {"runs of different sizes share the bottom of the line", "~P(+4)~A~#~b", 200, 0, true, {200, 16},
     "A[p14]@0,0 b@14,4", {19, 16}},
    {"the container page's caption",
     "~BP(+2)~QZR-images loaded from folder:~#~ ~NI~C:/data~#~", 400, 0, true, {400, 14},
     "QZR-images[B][p12]@0,0 loaded[B][p12]@77,0 from[B][p12]@126,0 folder:[B][p12]@161,0 C:/data[I]@217,2",
     {257, 14}},
    {"C at the very end", "ab~C", 200, 0, true, {200, 12}, "ab@0,0", {15, 12}},
    {"P at the very end", "ab~P", 200, 0, true, {200, 12}, "ab@0,0", {15, 12}},
    {"T at the very end", "ab~T", 200, 0, true, {200, 12}, "ab@0,0", {15, 12}},
    {"an argument list open at the end", "ab~P(+9", 200, 0, true, {200, 12}, "ab@0,0", {15, 12}},
    {"a P running into the text", "~P~b~x", 200, 0, true, {200, 12}, "x[B]@0,0", {6, 12}},
    {"characters are whole code points", "\xd0\x96\xd0\x96\xd0\x96", 10, 0, true, {10, 24},
     "\xd0\x96\xd0\x96@0,0 \xd0\x96@0,12", {15, 12}},
};
// clang-format on

} // namespace

// In the caption case bold 12-point characters are 7 wide, so the first word takes 70 and the next
// starts at 77. The 10-point path is 12 high in a line of 14, so it is drawn at y 2 to share the
// bottom edge.
TEST(MarkupLayout, LinesWordsAndCodesAreLaidOutAsTheTextSays)
{
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(c.what);
        const Layout layout = layOut(c.text, c.width, c.flags, c.wordWrap);
        EXPECT_EQ(layout.drawing, c.drawing);
        EXPECT_EQ(layout.size, c.size);
        EXPECT_EQ(naturalSize(c.text), c.natural);
    }
}

TEST(MarkupLayout, AWidthOfZeroTakesTheReferenceWidth)
{
    FixedMetricsCanvas canvas;
    zvkMarkupStateStack stack;
    // The reference width of 20 stands in for the zero: four characters of 5 fit, and the other
    // three go to a second line.
    const zvkPoint size = zvkLayoutMarkup(canvas, {"abcdefg", 0, 4, true, 20}, stack, zvkRect(0, 0, 0, 0), true);
    EXPECT_EQ(size, zvkPoint(20, 24));
    EXPECT_EQ(canvas.Drawing(), "abcd@0,0 efg@0,12");
}

TEST(MarkupLayout, TheRectanglesCornerPlacesTheText)
{
    FixedMetricsCanvas canvas;
    zvkMarkupStateStack stack;
    const zvkPoint size = zvkLayoutMarkup(canvas, {"a b", zvkMarkupAlignRight, 4, true, 0}, stack,
                                          zvkRect(100, 50, 40, 30), true);
    // The height is that of the text, not the 30 of the rectangle. The text is 15 wide, so it
    // starts at 100 + 40 - 15 = 125.
    EXPECT_EQ(size, zvkPoint(40, 12));
    EXPECT_EQ(canvas.Drawing(), "a@125,50 b@135,50");
}

TEST(MarkupLayout, GroupsLeftOpenCarryIntoTheNextLayout)
{
    zvkMarkupStateStack stack;
    // A gap has the width of the state before the group: 5 after the plain "x", 6 after the bold
    // "y", so "z" starts at 10 + 6 + 6 = 22.
    EXPECT_EQ(layOut("x~B~y~I~z", 200, 0, true, &stack).drawing, "x@0,0 y[B]@10,0 z[B][I]@22,0");
    EXPECT_EQ(stack.GetSize(), 2u);
    // The second layout starts from the state saved before the italic group.
    EXPECT_EQ(layOut("x~B~y~I~z", 200, 0, true, &stack).drawing, "x[B]@0,0 y[B]@12,0 z[B][I]@24,0");

    zvkMarkupStateStack balanced;
    layOut("~BP(+2)~QZR-images loaded from folder:~#~ ~NI~C:/data~#~", 400, 0, true, &balanced);
    // Two groups save a state and two take one back, so nothing carries over.
    EXPECT_TRUE(balanced.IsEmpty());

    // Codes after the last word are never placed, so they save nothing.
    zvkMarkupStateStack trailing;
    layOut("x\n~B~", 200, 0, true, &trailing);
    EXPECT_TRUE(trailing.IsEmpty());
}

TEST(MarkupLayout, TenThousandGroupsLeftOpenKeepTheNewestStates)
{
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += i % 2 ? "~I~" : "~B~";
    text += "x";
    zvkMarkupStateStack stack;
    EXPECT_EQ(layOut(text, 200, 0, true, &stack).drawing, "x[B][I]@0,0");
    // Each group saves a state, but the stack keeps only the newest ones, so unclosed groups can't
    // make it grow without limit.
    EXPECT_EQ(stack.GetSize(), zvkMarkupStateStack::Capacity);

    std::string closings;
    for (int i = 0; i < 10000; ++i)
        closings += "~#~";
    // The states that were kept come from late in the text and are all bold and italic. Once the
    // stack is empty the remaining closings change nothing, so the "x" keeps both marks.
    EXPECT_EQ(layOut(closings + "x", 200, 0, true, &stack).drawing, "x[B][I]@0,0");
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(MarkupLayout, EscapedOutsideTextIsDrawnAsItIs)
{
    const std::string path = zvkMarkupEscape("C:/a~B~b~");
    // Each tilde becomes U+223C, a similar-looking character that starts no group; the rest of the
    // text is unchanged.
    EXPECT_EQ(path,
              "C:/a\u223C"
              "B\u223C"
              "b\u223C");
    // The path comes out as one bold run: the "B" and "b" inside it are plain letters now.
    EXPECT_EQ(layOut("~B~" + path, 200).drawing, path + "[B]@0,0");
    EXPECT_EQ(zvkMarkupEscape(""), "");
    EXPECT_EQ(zvkMarkupEscape("\xd0\x96~~"), "\xd0\x96\u223C\u223C");
}

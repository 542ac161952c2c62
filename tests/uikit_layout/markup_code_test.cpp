/*
 * Reads tilde-delimited code groups and checks their effect on a font state and a stack of saved
 * states. The work has two steps: zvkReadMarkupCode parses a group and returns the outcome without
 * changing state or stack, then zvkApplyMarkupCode carries it out on both. The canvas is used only
 * for its short notation of a state. The last test covers the limit of the stack.
 */
#include "uikit/markup_code.h"

#include "tests/uikit_layout/fixed_metrics_canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ten points in black is the state for which Marks gives an empty string.
zvkMarkupFontState plainState()
{
    zvkMarkupFontState state;
    state.pointSize = 10;
    return state;
}

// Differs from the plain state only in colour, so a state taken from the stack shows up in the
// marks.
zvkMarkupFontState blueState()
{
    zvkMarkupFontState state = plainState();
    state.colour = {0, 0, 255, 255};
    return state;
}

struct CodeCase {
    std::string text;
    std::string marks;     // of the state after the group
    // 2 means the group saved the old state, 1 that it saved nothing, 0 that '#' took the blue
    // entry.
    std::size_t stackSize; // after the group, from one blue entry
    bool closed;
    int advance;
};

// Colour parts wrap at 256, so 300 becomes 44, and a part that doesn't start with a digit is 0. A
// signed size is relative to the 10 points and an unsigned one absolute, kept within 1 to 32767. A
// size that can't be read changes nothing, yet the group still saves the state. A group with '#'
// saves nothing, whatever other letters it holds.
const CodeCase codeCases[] = {
    {"~C(300,0,0)~", "[c44,0,0]", 2, true, 0},
    {"~C(255)~", "[c255,0,0]", 2, true, 0},
    {"~C(1,2,3,4)~", "[c1,2,3]", 2, true, 0},
    {"~C(a,5)~", "[c0,5,0]", 2, true, 0},
    {"~C( 7,+8,9)~", "[c0,0,9]", 2, true, 0},
    {"~C(99999999999,256,)~", "[c255,0,0]", 2, true, 0},
    {"~P(+2)~", "[p12]", 2, true, 0},
    {"~P(-3)~", "[p7]", 2, true, 0},
    {"~P(2)~", "[p2]", 2, true, 0},
    {"~P( 14)~", "[p14]", 2, true, 0},
    {"~P(x)~", "", 2, true, 0},
    {"~P(14 )~", "", 2, true, 0},
    {"~P(+2x)~", "", 2, true, 0},
    {"~P()~", "", 2, true, 0},
    {"~P(-20)~", "[p1]", 2, true, 0},
    {"~P(0)~", "[p1]", 2, true, 0},
    {"~P(99999999999999)~", "[p32767]", 2, true, 0},
    {"~b~", "[B]", 2, true, 0},
    {"~BN~", "", 2, true, 0},
    {"~iU~", "[I][U]", 2, true, 0},
    {"~LS~", "[L][S]", 2, true, 0},
    {"~XYZ!~", "", 2, true, 0},
    {"~P~B~", "[B]", 2, true, 0}, // the letter after P is passed over, closing tilde and all
    {"~T(3)~", "", 1, true, 3},   // T saves no state
    {"~T(-2x)~", "", 1, true, -2},
    {"~T(x)~", "", 1, true, 0},
    {"~T(99999999999)~", "", 1, true, 2147483647},
    {"~#~", "[c0,0,255]", 0, true, 0},
    {"~B#~", "[c0,0,255]", 0, true, 0}, // '#' takes the whole saved state
    {"~#B~", "[B][c0,0,255]", 0, true, 0},
    {"~##~", "[c0,0,255]", 0, true, 0}, // a second '#' on an empty stack changes nothing
    {"~B", "", 1, false, 0},            // unclosed: nothing changes
    {"~#", "", 1, false, 0},
    {"~C(1,2,3", "", 1, false, 0},
    {"~T(5", "", 1, false, 5}, // but its advance counts
    {"~P", "", 1, false, 0},   // nothing after the letter is read
    {"~C", "", 1, false, 0},
    {"~T", "", 1, false, 0},
};

} // namespace

TEST(MarkupCode, EachCodeChangesTheStateAsWritten)
{
    for (const CodeCase& c : codeCases) {
        SCOPED_TRACE(c.text);
        zvkMarkupStateStack stack;
        stack.Push(blueState());
        zvkMarkupFontState state = plainState();
        const zvkMarkupCode code = zvkReadMarkupCode(c.text, 0, state, stack);
        EXPECT_EQ(code.closed, c.closed);
        EXPECT_FALSE(code.empty);
        // The end lies behind the whole text even for an unclosed group, so the rest is consumed
        // and not shown as text.
        EXPECT_EQ(code.end, c.text.size());
        EXPECT_EQ(code.advance, c.advance);
        zvkApplyMarkupCode(code, state, stack);
        EXPECT_EQ(FixedMetricsCanvas::Marks(state), c.marks);
        EXPECT_EQ(stack.GetSize(), c.stackSize);
    }
}

TEST(MarkupCode, GroupsEndAtTheirTildeOutsideArgumentLists)
{
    const std::string text = "x~C(1,~2)B~rest";
    // Reading starts at the opening tilde, index 1. The tilde in the argument list doesn't close
    // the group but makes the second colour part unreadable, hence 0, and the B after the list
    // still counts.
    const zvkMarkupCode code = zvkReadMarkupCode(text, 1, plainState(), {});
    EXPECT_TRUE(code.closed);
    EXPECT_EQ(code.end, text.find("rest"));
    EXPECT_EQ(FixedMetricsCanvas::Marks(code.state), "[B][c1,0,0]");
}

TEST(MarkupCode, TwoTildesAndALoneLastTildeDoNothing)
{
    for (const std::string text : {"~~", "~"}) {
        SCOPED_TRACE(text);
        zvkMarkupStateStack stack;
        zvkMarkupFontState state = plainState();
        const zvkMarkupCode code = zvkReadMarkupCode(text, 0, state, stack);
        // Such a group is marked empty, and applying it saves no state either.
        EXPECT_TRUE(code.empty);
        EXPECT_EQ(code.end, text.size());
        zvkApplyMarkupCode(code, state, stack);
        EXPECT_EQ(state, plainState());
        EXPECT_TRUE(stack.IsEmpty());
    }
}

TEST(MarkupStateStack, KeepsTheNewestSixtyFourStates)
{
    zvkMarkupStateStack stack;
    for (int size = 1; size <= 100; ++size) {
        zvkMarkupFontState state;
        state.pointSize = size;
        stack.Push(state);
    }
    EXPECT_EQ(stack.GetSize(), 64u);
    EXPECT_EQ(stack.Peek(0)->pointSize, 100);
    // Of 100 pushes the oldest 36 are dropped, so the deepest entry left is number 37.
    EXPECT_EQ(stack.Peek(63)->pointSize, 37);
    EXPECT_EQ(stack.Peek(64), nullptr);
    EXPECT_EQ(stack.Pop()->pointSize, 100);
    // Pop on an empty stack gives a result that tests false, which ends the loop.
    while (stack.Pop()) { }
    EXPECT_FALSE(stack.Pop());
}

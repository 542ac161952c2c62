/*
 * Turns a code group into a font state and applies it to the caller's state and stack. Reading
 * starts from a copy of the current state, lets each code change it, and notes how many saved
 * entries are taken and whether the old state is to be saved. Nothing outside the returned value
 * changes until zvkApplyMarkupCode, which must get the same state and stack that the group was
 * read with, since the entries to pop were counted on that stack.
 */
#include "uikit/markup_code.h"

#include "foundation/number_parser.h"
#include "platform/unicode.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

struct LeadingNumber {
    bool found = false;
    std::int64_t value = 0;
    std::size_t end = 0; // just past the digits
};

// Blanks, an optional sign and decimal digits at the start of the text. The
// value stops growing far beyond the int range, which is all callers need.
LeadingNumber readLeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Leaves room to go on: ten times the cap plus nine fits in 64 bits, and so does a point size
    // added to the cap.
    constexpr std::int64_t cap = std::int64_t{1} << 40;
    LeadingNumber number;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number.found = true;
        number.value = std::min(cap, number.value * 10 + (text[i] - '0'));
    }
    if (negative)
        number.value = -number.value;
    number.end = i;
    return number;
}

// Up to three parts separated by ','; each must be digits only (else 0) and
// counts modulo 256.
zvkMarkupColour readColour(std::string_view arguments)
{
    // Missing parts stay 0: "300,5" gives 44, 5, 0, since 300 is 256 + 44.
    std::uint8_t channels[3] = {};
    for (std::uint8_t& channel : channels) {
        const std::size_t comma = arguments.find(',');
        std::uint32_t value = 0;
        zvkParseUnsigned(arguments.substr(0, comma), value, 10);
        channel = static_cast<std::uint8_t>(value % 256);
        if (comma == std::string_view::npos)
            break;
        arguments.remove_prefix(comma + 1);
    }
    return {channels[0], channels[1], channels[2], 255};
}

// A whole signed number sets the size; after a leading sign it is added to
// the size. Anything else leaves the size as it is.
int readPointSize(std::string_view arguments, int pointSize)
{
    const LeadingNumber number = readLeadingNumber(arguments);
    // Past this test there is at least one digit, so front() below has a character to read. From
    // 10 points, "+2" gives 12, "-2" gives 8, "12" gives 12, and "12x" leaves 10.
    if (!number.found || number.end != arguments.size())
        return pointSize;
    const bool relative = arguments.front() == '+' || arguments.front() == '-';
    const std::int64_t size = relative ? pointSize + number.value : number.value;
    return static_cast<int>(std::clamp<std::int64_t>(size, zvkMarkupMinPointSize, zvkMarkupMaxPointSize));
}

int readAdvance(std::string_view arguments)
{
    return static_cast<int>(std::clamp<std::int64_t>(readLeadingNumber(arguments).value,
                                                     std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

zvkMarkupCode zvkReadMarkupCode(std::string_view text, std::size_t start, const zvkMarkupFontState& current,
                                const zvkMarkupStateStack& stack)
{
    zvkMarkupCode code;
    code.state = current;
    const std::size_t size = text.size();
    std::size_t i = start + 1;
    if (i >= size || text[i] == '~') {
        code.empty = true;
        code.closed = i < size;
        code.end = std::min(i + 1, size);
        return code;
    }

    zvkMarkupFontState& state = code.state;
    while (i < size) {
        const char c = text[i++];
        switch (lowerAscii(c)) {
        case '~':
            code.closed = true;
            code.end = i;
            return code;
        case 'b':
            state.weight = zvkMarkupBoldWeight;
            break;
        case 'l':
            state.weight = zvkMarkupLightWeight;
            break;
        case 'n':
            state.weight = zvkMarkupNormalWeight;
            state.slant = zvkMarkupSlant::Upright;
            state.underlined = false;
            break;
        case 'i':
            state.slant = zvkMarkupSlant::Italic;
            break;
        case 's':
            state.slant = zvkMarkupSlant::Slant;
            break;
        case 'u':
            state.underlined = true;
            break;
        case '#':
            code.savesState = false;
            // pops counts the entries already used, so each further '#' looks one deeper. The
            // whole state is replaced, so codes before it in the group are lost and those after it
            // change the restored state; with nothing left on the stack the state stays.
            if (const zvkMarkupFontState* top = stack.Peek(code.pops)) {
                state = *top;
                ++code.pops;
            }
            break;
        case 'c':
        case 'p':
        case 't': {
            const char letter = lowerAscii(c);
            // A bare T counts too: the group does not save its state even when no number follows.
            if (letter == 't')
                code.savesState = false;
            if (i >= size)
                break;
            if (text[i] != '(') {
                // The character after the letter is passed over unread, even
                // the group's closing '~'.
                i += utf8StepLength(text, i);
                break;
            }
            // A '~' inside the brackets does not close the group. Without a ')' the argument runs
            // to the end of the text, and the group stays unclosed.
            const std::size_t close = std::min(text.find(')', i + 1), size);
            const std::string_view arguments = text.substr(i + 1, close - (i + 1));
            i = std::min(close + 1, size);
            if (letter == 'c')
                state.colour = readColour(arguments);
            else if (letter == 'p')
                state.pointSize = readPointSize(arguments, state.pointSize);
            else
                code.advance = readAdvance(arguments);
            break;
        }
        default:
            break;
        }
    }
    code.end = size;
    return code;
}

void zvkApplyMarkupCode(const zvkMarkupCode& code, zvkMarkupFontState& current, zvkMarkupStateStack& stack)
{
    if (!code.closed || code.empty)
        return;
    for (std::size_t k = 0; k < code.pops; ++k)
        stack.Pop();
    // The state is saved before it is replaced, so that a later '#' returns to what held before
    // this group. A group that pops has had savesState cleared by its '#', so it never does both.
    if (code.savesState)
        stack.Push(current);
    current = code.state;
}

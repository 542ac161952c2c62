#pragma once
// One code group of a marked-up text: '~', codes, '~'. A group is read first
// and applied only when it is closed, so that a group cut off by the end of
// the text changes no font, colour or stack.
#include "uikit/markup_state.h"

#include <cstddef>
#include <string_view>

// The point sizes a P code can give: below 1 no font exists, and above the
// upper bound the font system fails to make one.
inline constexpr int zvkMarkupMinPointSize = 1;
inline constexpr int zvkMarkupMaxPointSize = 32767;

struct zvkMarkupCode {
    std::size_t end = 0;      // just past the group: its closing '~', or the end of the text
    bool empty = false;       // "~~", or a lone '~' ending the text: nothing happens
    bool closed = false;      // ended by its own '~'
    bool savesState = true;   // neither '#' nor 'T' in it
    int advance = 0;          // horizontal advance of its T code, in space widths
    std::size_t pops = 0;     // stack entries its '#' codes take
    zvkMarkupFontState state; // the state the group leaves
};

// Reads the group whose opening '~' is text[start], from the state current
// where it begins; '#' looks at the stack without changing it.
zvkMarkupCode zvkReadMarkupCode(std::string_view text, std::size_t start, const zvkMarkupFontState& current,
                                const zvkMarkupStateStack& stack);

// A closed group takes its entries off the stack, saves the state it began
// with (current) unless it has '#' or 'T', and makes its state current. Other
// groups change nothing.
void zvkApplyMarkupCode(const zvkMarkupCode& code, zvkMarkupFontState& current, zvkMarkupStateStack& stack);

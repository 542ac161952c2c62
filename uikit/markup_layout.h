#pragma once
// Line breaking and placing of marked-up text: codes between tildes change
// the font and colour as the text goes (see uikit/markup_code.h), words are
// wrapped at the rectangle's width and lines aligned by the flags.
#include "foundation/geometry.h"
#include "uikit/markup_state.h"

#include <string_view>

class zvkMarkupCanvas;

// Alignment flags; no bit means left and top. Lines: justify, else right,
// else centre.
enum zvkMarkupFlags : unsigned {
    zvkMarkupAlignRight = 0x02,
    zvkMarkupAlignCentre = 0x04,
    zvkMarkupJustify = 0x08, // only lines ended by wrapping
    zvkMarkupAlignBottom = 0x20,
    zvkMarkupAlignMiddle = 0x40, // vertically; wins over bottom
};

struct zvkMarkupLayoutSettings {
    std::string_view text;
    unsigned flags = 0;
    int tabWidth = 4; // in space widths
    bool wordWrap = true;
    int referenceWidth = 0; // stands in for a rectangle of width 0
};

// Lays the text out in the rectangle from the canvas's current state, and
// draws it when asked; the size the text takes. A width of 0 (with no
// reference width) or below means no wrapping and the widest line's width.
// The stack carries what the text's groups saved and did not take back into
// the next layout, whose starting state is its top entry.
zvkPoint zvkLayoutMarkup(zvkMarkupCanvas& canvas, const zvkMarkupLayoutSettings& settings, zvkMarkupStateStack& stack,
                         const zvkRect& rect, bool draw);

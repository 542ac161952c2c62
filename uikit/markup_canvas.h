#pragma once
// What the markup layout needs of a surface: a current font and colour,
// measuring and drawing text in them. The device-context adapter draws on
// screens, bitmaps and pages; tests give fixed metrics.
#include "foundation/geometry.h"
#include "uikit/markup_state.h"

#include <string_view>

class zvkMarkupCanvas {
public:
    virtual ~zvkMarkupCanvas() = default;

    virtual const zvkMarkupFontState& GetState() const = 0;
    virtual void SetState(const zvkMarkupFontState& state) = 0;
    // Width and height of UTF-8 text in the current state.
    virtual zvkPoint GetTextExtent(std::string_view text) = 0;
    // Top-left corner at (x, y).
    virtual void DrawText(std::string_view text, int x, int y) = 0;
};

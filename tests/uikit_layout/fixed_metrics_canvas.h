#pragma once
// A markup canvas with fixed metrics, for layouts without a display: a
// character is pointSize / 2 wide, one more in bold, and "W" three times
// that; a space is pointSize high and every other character two more. Texts
// measure as the sum of their characters. Drawn runs are kept.
#include "platform/unicode.h"
#include "uikit/markup_canvas.h"

#include <algorithm>
#include <string>
#include <vector>

class FixedMetricsCanvas : public zvkMarkupCanvas {
public:
    struct Drawn {
        std::string text;
        int x;
        int y;
        int width;
        zvkMarkupFontState state;
    };

    explicit FixedMetricsCanvas(int pointSize = 10) { m_state.pointSize = pointSize; }

    const zvkMarkupFontState& GetState() const override { return m_state; }
    void SetState(const zvkMarkupFontState& state) override { m_state = state; }

    zvkPoint GetTextExtent(std::string_view text) override
    {
        const int unit = m_state.pointSize / 2 + (m_state.weight >= zvkMarkupBoldWeight ? 1 : 0);
        zvkPoint extent;
        for (std::size_t i = 0; i < text.size();) {
            char32_t c = 0;
            i += std::max<std::size_t>(1, decodeUtf8(text, i, c));
            extent.x += c == U'W' ? 3 * unit : unit;
            extent.y = std::max(extent.y, c == U' ' ? m_state.pointSize : m_state.pointSize + 2);
        }
        return extent;
    }

    void DrawText(std::string_view text, int x, int y) override
    {
        drawn.push_back({std::string(text), x, y, GetTextExtent(text).x, m_state});
    }

    // "text@x,y" for each drawn run in order, with the state when it is not
    // the plain 10-point black one: "[B]" bold, "[L]" light, "[I]" italic,
    // "[S]" slanted, "[U]" underlined, "[p12]" the size, "[c255,0,0]" the colour.
    std::string Drawing() const
    {
        std::string out;
        for (const Drawn& run : drawn) {
            if (!out.empty())
                out += ' ';
            out += run.text + Marks(run.state) + "@" + std::to_string(run.x) + "," + std::to_string(run.y);
        }
        return out;
    }

    static std::string Marks(const zvkMarkupFontState& state)
    {
        std::string marks;
        if (state.weight == zvkMarkupBoldWeight)
            marks += "[B]";
        if (state.weight == zvkMarkupLightWeight)
            marks += "[L]";
        if (state.slant == zvkMarkupSlant::Italic)
            marks += "[I]";
        if (state.slant == zvkMarkupSlant::Slant)
            marks += "[S]";
        if (state.underlined)
            marks += "[U]";
        if (state.pointSize != 10)
            marks += "[p" + std::to_string(state.pointSize) + "]";
        if (state.colour != zvkMarkupColour())
            marks += "[c" + std::to_string(state.colour.red) + "," + std::to_string(state.colour.green) + "," +
                std::to_string(state.colour.blue) + "]";
        return marks;
    }

    std::vector<Drawn> drawn;

private:
    zvkMarkupFontState m_state;
};

#pragma once
// The state that markup codes change: the font's size, weight, slant and
// underline, and the text colour. The rest of a font (face, family) is the
// markup box's base font, so a state needs no device to exist.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

enum class zvkMarkupSlant : std::uint8_t { Upright, Italic, Slant };

// Font weights on the toolkit's numeric scale.
inline constexpr int zvkMarkupLightWeight = 300;
inline constexpr int zvkMarkupNormalWeight = 400;
inline constexpr int zvkMarkupBoldWeight = 700;

struct zvkMarkupColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    bool operator==(const zvkMarkupColour&) const = default;
};

struct zvkMarkupFontState {
    int pointSize = 0;
    int weight = zvkMarkupNormalWeight;
    zvkMarkupSlant slant = zvkMarkupSlant::Upright;
    bool underlined = false;
    zvkMarkupColour colour;

    bool operator==(const zvkMarkupFontState&) const = default;
};

// States saved by code groups, newest on top. It keeps the newest 64: texts
// that open groups without closing them, layout after layout, cannot make it
// grow without end.
class zvkMarkupStateStack {
public:
    static constexpr std::size_t Capacity = 64;

    bool IsEmpty() const { return m_entries.empty(); }
    std::size_t GetSize() const { return m_entries.size(); }
    // The oldest entry goes when the stack is full.
    void Push(const zvkMarkupFontState& state);
    std::optional<zvkMarkupFontState> Pop();
    // The entry depth places below the top (0 is the top); none past the bottom.
    const zvkMarkupFontState* Peek(std::size_t depth) const;

private:
    std::deque<zvkMarkupFontState> m_entries;
};

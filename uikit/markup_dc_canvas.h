#pragma once
// The markup canvas of a device context: window, memory, printer and page
// DCs alike. A state becomes the DC's font (the base font with the state's
// size, weight, slant and underline) and text colour.
//
// The layout measures every character alone and takes a word to be as wide
// as its characters together. Text is therefore measured and drawn
// character by character at whole-pixel advances; drawn as one run, the font
// system's fractional advances and kerning would make words wider or
// narrower than measured, and the ends of aligned lines would be cut.
//
// The extents of characters are kept for the life of the program, one table
// per font and drawing surface (its kind, font options and scale), which is
// all that the font system measures them by: labels and captions measure the
// same characters again and again.
#include "uikit/markup_canvas.h"

#include <wx/font.h>

#include <unordered_map>

class wxColour;
class wxDC;

// What is known of one font on one kind of surface.
struct zvkFontMeasurements {
    std::unordered_map<char32_t, zvkPoint> extents;
    // The DC's character height; -1 until it is asked for.
    int characterHeight = -1;
};

class zvkMarkupDCCanvas final : public zvkMarkupCanvas {
public:
    // Starts in the base font and colour, which it sets on the DC.
    zvkMarkupDCCanvas(wxDC& dc, const wxFont& baseFont, const wxColour& colour);

    const zvkMarkupFontState& GetState() const override { return m_state; }
    void SetState(const zvkMarkupFontState& state) override;
    zvkPoint GetTextExtent(std::string_view text) override;
    void DrawText(std::string_view text, int x, int y) override;
    // The DC's character height in the current state.
    int GetCharacterHeight();

private:
    void apply();
    // One character in the current state; bytes that form no UTF-8
    // character stand for U+FFFD.
    const zvkPoint& characterExtent(char32_t c);

    wxDC& m_dc;
    wxFont m_baseFont;
    zvkMarkupFontState m_baseState;
    zvkMarkupFontState m_state;
    // In the current state: the program's for this font and surface, or
    // m_ownMeasurements on a DC that is not drawn through cairo.
    zvkFontMeasurements* m_measurements = nullptr;
    zvkFontMeasurements m_ownMeasurements;
};

#pragma once
// A text with inline markup codes (uikit/markup_code.h) and its base font,
// colour, alignment, word wrapping, border and background. It measures and
// draws itself in a rectangle of any DC: windows, bitmaps and printed pages.
// Every label and caption of the program goes through one.
#include "foundation/geometry.h"
#include "uikit/markup_layout.h"
#include "uikit/markup_state.h"

#include <wx/colour.h>
#include <wx/font.h>

#include <string>

class wxBrush;
class wxDC;
class wxPen;
class zvkMarkupDCCanvas;

class zvkMarkupTextBox {
public:
    // The pen and brush are taken from the global lists by colour, width and
    // style; the null brush means no background.
    zvkMarkupTextBox(const std::string& text, unsigned flags, const wxFont& font, const wxColour& colour, bool border,
                     const wxPen& borderPen, const wxBrush& background, bool wordWrap);
    // A copy starts with an empty font-state stack and no last drawn
    // rectangle; assignment keeps the target's own.
    zvkMarkupTextBox(const zvkMarkupTextBox& other);
    zvkMarkupTextBox& operator=(const zvkMarkupTextBox& other);

    // None of the setters repaints: the owning window does.
    void SetText(const std::string& text) { m_text = text; }
    std::string GetText() const { return m_text; }
    void SetFlags(unsigned flags) { m_flags = flags; }
    unsigned GetFlags() const { return m_flags; }
    void SetWordWrap(bool on) { m_wordWrap = on; }
    void SetFont(const wxFont& font) { m_font = font; }
    wxFont GetFont() const { return m_font; }
    void SetColour(const wxColour& colour) { m_colour = colour; }
    wxColour GetColour() const { return m_colour; }
    void SetBorder(bool on, const wxPen& pen);
    // Always a fill; a brush of the transparent style shows nothing.
    void SetBackground(const wxBrush& brush);
    // The null brush when there is no background.
    wxBrush GetBackground() const;

    // The size the box needs inside the rectangle: the text's, at least one
    // character high, with margins and border. A width of 0 means the natural
    // width (no wrapping). (0, 0) when the DC is not usable.
    zvkPoint GetExtent(wxDC& dc, const zvkRect& rect);
    // Border, background and text. A rectangle without width or height takes
    // the text's; then the flags say where x and y are: centre (0x04) or
    // right edge (0x02), middle (0x40) or bottom (0x20). False when the DC is
    // not usable. The DC's font, colour, pen and brush are kept.
    bool Draw(wxDC& dc, const zvkRect& rect);
    // The outer rectangle of the latest drawing.
    const zvkRect& GetLastDrawnRect() const { return m_lastDrawnRect; }
    // Same text and settings: drawn alike from the same font-state stack.
    bool DrawsLike(const zvkMarkupTextBox& other) const;
    // Whether groups left states for the next layout, which would then
    // differ from this one.
    bool HasSavedStates() const { return !m_stack.IsEmpty(); }

    // Space kept free inside the border.
    int rightMargin = 0;
    int leftMargin = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    // Its width stands in for a layout width of 0.
    zvkRect referenceRect;

private:
    zvkPoint layOut(zvkMarkupDCCanvas& canvas, const zvkRect& rect, bool draw);
    int borderWidth() const;

    std::string m_text;
    unsigned m_flags;
    int m_tabWidth = 4;
    wxFont m_font;
    wxColour m_colour;
    // What the text's groups saved and did not take back, for the next layout.
    zvkMarkupStateStack m_stack;
    bool m_border;
    wxPen* m_borderPen;    // of the global pen list, never freed here
    wxBrush* m_background; // of the global brush list, or none
    zvkRect m_lastDrawnRect;
    bool m_wordWrap;
};

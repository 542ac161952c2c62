#pragma once
// The toolkit's push button. It paints its face, frame, bitmap and a markup
// label itself: a themed frame, or a flat, optionally rounded one in its own
// colours; hover, pressed, toggled, focused and disabled looks; an embossed
// disabled bitmap derived from its bitmap. A click sends the ordinary button
// command event.
#include "uikit/button_press_state.h"
#include "uikit/fonts.h"
#include "uikit/markup_text_box.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/control.h>

#include <string>

class wxMemoryDC;

// Style bits of the button.

inline constexpr unsigned zvkAdvancedButtonBitmapAbove = 0x01;
inline constexpr unsigned zvkAdvancedButtonBitmapBelow = 0x02;
inline constexpr unsigned zvkAdvancedButtonBitmapRight = 0x04;
inline constexpr unsigned zvkAdvancedButtonBitmapLeft = 0x08;
// Hover bitmap and hover colours; with the 3-D frame, the frame shows
// only while hovered or pressed.
inline constexpr unsigned zvkAdvancedButtonHoverMode = 0x10;
// The themed frame; without it the flat frame.
inline constexpr unsigned zvkAdvancedButton3DFrame = 0x20;
inline constexpr unsigned zvkAdvancedButtonToggle = 0x80;
// No tab stop and no focus rectangle.
inline constexpr unsigned zvkAdvancedButtonNoFocus = 0x100;
// Bitmap and label stay in place while pressed.
inline constexpr unsigned zvkAdvancedButtonNoPressShift = 0x200;
// A pressed flat button shows the pressed face colour.
inline constexpr unsigned zvkAdvancedButtonPressedFace = 0x400;

class zvkAdvancedButton : public wxControl {
public:
    // Only for the toolkit's dynamic creation: a button without a window.
    zvkAdvancedButton() = default;
    // A side of -1 takes that side of the best size.
    zvkAdvancedButton(wxWindow* parent, int id, const std::string& label, const wxBitmap& bitmap, unsigned style,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* parent, int id, const std::string& label, const wxBitmap& bitmap, unsigned style,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // The window's own label; the text shown is built at creation.
    using wxControl::SetLabel;

    // The disabled border colour becomes the colour half blended with the
    // background; the button grows to its best size if smaller, never shrinks.
    void SetBorder(int width, const wxColour& colour);
    // A frame lighter than a dark background (r + g + b <= 250), else darker.
    void SetBorderFromBackground(int width);
    // Also derives the disabled label and border colours from the background.
    void SetLabelColour(const wxColour& colour);
    void SetPressedFaceColour(const wxColour& colour);
    // With the toggle style the toggle state follows.
    void SetPressed(bool pressed);
    // Pressed or toggled.
    bool IsPressed() const { return m_state.IsDown(); }
    // Only with the toggle style.
    void SetToggled(bool toggled);
    bool IsToggled() const { return m_state.IsToggled(); }
    bool IsHovered() const { return m_state.IsHovered(); }
    void ResetHover();
    // Ignored outside 0 ... 255; derives the disabled bitmap again.
    void SetDisabledThreshold(int threshold, bool invert);
    wxBitmap GenerateDisabledBitmap(const wxBitmap& bitmap) const;
    // Redraws, then sends the button command event.
    void Click();

    // The label as given, with its markup.
    std::string GetLabelMarkup() const { return m_label.GetText(); }
    unsigned GetButtonStyle() const { return m_style; }
    int GetBorderWidth() const { return m_borderWidth; }
    wxColour GetBorderColour() const { return m_borderColour; }
    wxColour GetDisabledBorderColour() const { return m_disabledBorderColour; }
    wxColour GetLabelColour() const { return m_label.GetColour(); }
    wxColour GetDisabledLabelColour() const { return m_disabledLabelColour; }

    // The pictures by state, under the toolkit's bitmap-button names: the
    // hover bitmap is the current one.
    void SetBitmapLabel(const wxBitmap& bitmap);
    void SetBitmapPressed(const wxBitmap& bitmap);
    void SetBitmapFocus(const wxBitmap& bitmap);
    void SetBitmapDisabled(const wxBitmap& bitmap);
    void SetBitmapCurrent(const wxBitmap& bitmap);
    wxBitmap GetBitmapLabel() const { return m_normalBitmap; }
    wxBitmap GetBitmapPressed() const { return m_selectedBitmap; }
    wxBitmap GetBitmapFocus() const { return m_focusBitmap; }
    wxBitmap GetBitmapDisabled() const { return m_disabledBitmap; }
    wxBitmap GetBitmapCurrent() const { return m_hoverBitmap; }
    // Space around the bitmap and the label.
    void SetBitmapMargins(wxCoord x, wxCoord y);
    void SetBitmapMargins(const wxSize& margins) { SetBitmapMargins(margins.x, margins.y); }
    wxSize GetBitmapMargins() const { return m_margins; }

    // The font goes to the label, which is measured again; the window keeps
    // its own.
    bool SetFont(const wxFont& font) override;
    bool Enable(bool enable = true) override;
    bool AcceptsFocusFromKeyboard() const override;

    // The owners write these after construction.
    wxColour hoverBorderColour;
    wxBrush hoverBrush;
    // Shift the flat frame's colours while pressed.
    bool threeDPress = true;
    int pressedBrushStep = 40;
    int pressedPenStep = 30;

protected:
    // Builds and measures the label; an unset colour gives black, or white on
    // a dark background (r + g + b < 500).
    void SetLabel(const std::string& text, unsigned flags, const wxColour& colour, const wxFont& font,
                  int horizontalMargin, int verticalMargin);
    wxSize DoGetBestSize() const override;

    // The colour that fills the whole button first.
    virtual wxColour GetFaceColour() const;
    virtual void DrawFocusRectangle(wxDC& dc, const wxRect& item);
    // Washes out a shown bitmap that has no disabled form.
    virtual void ApplyDisabledOverlay(wxMemoryDC& buffer, const wxRect& item);
    // Called after every press and release.
    virtual void OnPressChanged() { }

    // The whole button in the item rectangle of the buffer.
    void DrawItem(wxMemoryDC& dc, const wxRect& item, bool selected, bool focused, bool disabled);

private:
    // Red + green + blue: how light a colour is, for the label and frame
    // choices.
    static int channelSum(const wxColour& colour) { return colour.Red() + colour.Green() + colour.Blue(); }
    int frameThickness() const;
    void measureLabel();
    void redraw();
    wxBitmap chooseBitmap(bool selected, bool focused, bool disabled) const;
    void drawFlatFrame(wxDC& dc, const wxRect& rect, bool pressedLook, bool disabledLook);
    void drawThemedFrame(wxDC& dc, const wxRect& item, bool pressedLook, bool focused, bool disabled);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    wxBitmap m_normalBitmap;
    wxBitmap m_selectedBitmap;
    wxBitmap m_focusBitmap;
    wxBitmap m_disabledBitmap;
    wxBitmap m_hoverBitmap;
    wxSize m_margins{1, 1};

    zvkMarkupTextBox m_label{"", 0, zvkGetStandardFont(), *wxBLACK, false, *wxBLACK_PEN, wxNullBrush, true};
    wxColour m_borderColour;
    wxColour m_disabledLabelColour{100, 100, 100};
    wxColour m_disabledBorderColour{192, 192, 192};
    wxColour m_pressedFaceColour{192, 192, 192};
    unsigned m_style = 0;
    int m_borderWidth = 2;
    int m_disabledThreshold = 200;
    int m_labelHeight = 0;
    int m_labelWidth = 0;
    bool m_invertThreshold = false;
    zvkButtonPressState m_state;

    wxDECLARE_DYNAMIC_CLASS(zvkAdvancedButton);
    wxDECLARE_EVENT_TABLE();
};

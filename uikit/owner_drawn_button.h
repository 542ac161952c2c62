#pragma once
// A small picture button that looks like a toolbar button: a face per state
// (normal, hover, pressed, disabled), an optional centred label of one or
// more lines, and a one-pixel frame only while the pointer is over it or it
// is pressed. The player controls and the curve style dialog use it.
#include "uikit/button_press_state.h"

#include <wx/bitmap.h>
#include <wx/control.h>

#include <string>

// Style bits of the button; other bits go to the window.

// A dark-shadow rectangle while hovered or pressed.
inline constexpr unsigned zvkButtonFlatFrame = 0x02;
// Raised while hovered, sunken while pressed.
inline constexpr unsigned zvkButton3DFrame = 0x04;
inline constexpr unsigned zvkButtonToggle = 0x08;
inline constexpr unsigned zvkButtonNoPressShift = 0x40;

class zvkButton : public wxControl {
public:
    // A side of -1 becomes 20. A style of exactly 32 means the 3-D frame and
    // a bold, underlined font.
    zvkButton(wxWindow* parent, int id, const std::string& label = {}, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, unsigned style = 0);

    // The normal, hover and pressed face at once; with scale each is
    // stretched to the button's size.
    void SetBitmap(const wxBitmap& bitmap, bool scale = true);
    // The normal face also gives the disabled one.
    void SetNormalBitmap(const wxBitmap& bitmap, bool scale = true);
    void SetHoverBitmap(const wxBitmap& bitmap, bool scale = true);
    void SetPressedBitmap(const wxBitmap& bitmap, bool scale = true);
    // With the toggle style the toggle state follows.
    void SetPressed(bool pressed);
    void SetHover(bool hover);
    bool IsPressed() const { return m_state.IsDown(); }
    bool IsToggled() const { return m_state.IsToggled(); }
    bool IsHovered() const { return m_state.IsHovered(); }
    void SetLabel(const std::string& label);
    void SetLabel(const wxString& label) override;
    wxBitmap GenerateDisabledBitmap(const wxBitmap& bitmap) const;
    // Sends the button command event.
    void Click();

    bool Enable(bool enable = true) override;
    unsigned GetButtonStyle() const { return m_style; }

    // The whole button, drawn off-screen and copied to (0, 0) of the DC.
    void Render(wxDC& dc);

private:
    void repaint();
    void redraw();
    void RescaleBitmaps();
    void drawFace(wxDC& dc, const wxBitmap& face, int shift);
    void drawLabel(wxDC& dc, int shift);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    unsigned m_style;
    wxBitmap m_disabledFace;
    wxBitmap m_pressedFace;
    wxBitmap m_normalFace;
    wxBitmap m_hoverFace;
    int m_disabledThreshold = 200;
    bool m_invertThreshold = false;
    bool m_scaleDisabled = true;
    bool m_scalePressed = true;
    bool m_scaleNormal = true;
    bool m_scaleHover = true;
    std::string m_label;
    zvkButtonPressState m_state;

    wxDECLARE_EVENT_TABLE();
};

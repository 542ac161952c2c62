#pragma once
// A borderless, always-on-top box of light yellow with a black border that
// shows a markup text, sized to the text and placed beside a point so that
// it stays on the work area. Showing it never takes the focus. Its mouse
// events go to its parent, when it has one.
#include <wx/frame.h>

#include <string>

class zvkStaticText;

class zvkToolTip : public wxFrame {
public:
    // Not shown: the owner places it first.
    zvkToolTip(wxWindow* parent, const std::string& text);

    // The box takes the text's natural size, keeping its top-left corner.
    void SetText(const std::string& text);
    // Beside the screen point: left of it when it lies left of the reference
    // point, above it when it lies above; kept on the work area.
    void MoveNear(int x, int y, int referenceX, int referenceY);

    bool Show(bool show = true) override;

private:
    void OnMouseEvent(wxMouseEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    zvkStaticText* m_text;

    wxDECLARE_EVENT_TABLE();
};

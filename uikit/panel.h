#pragma once
// The toolkit's base panel: it takes its parent's colours, can hand every
// mouse event to its parent, and can paint itself as a rounded card.
#include <wx/panel.h>
#include <wx/pen.h>

class zvkPanel : public wxPanel {
public:
    // Two-step creation, for windows that must set a style before the native
    // window exists.
    zvkPanel() = default;
    zvkPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = wxPanelNameStr);
    // On any parent but a frame the panel takes the parent's background and
    // foreground colours; on a frame it keeps the system's.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = wxPanelNameStr);

    // Mouse events reaching the panel go to the parent unchanged (in the
    // panel's own coordinates).
    bool forwardMouse = false;
    // Paints a rounded rectangle outlined with the frame pen and filled with
    // the panel's background, the corners outside it in the parent's.
    bool drawFrame = false;
    wxPen framePen;
    int frameRadius = 1;

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    // Lays the panel out when auto-layout is on, then redraws it at once.
    void OnSize(wxSizeEvent& event);
    // The panel keeps its colours when the system's change.
    void OnSysColourChanged(wxSysColourChangedEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS(zvkPanel);
    wxDECLARE_EVENT_TABLE();
};

#pragma once
// A panel that hands all its mouse events to its parent, in the parent's
// coordinates, so that an area made of nested panels reacts as one window.
#include "uikit/panel.h"

class zvkMouseForwardingPanel : public zvkPanel {
public:
    zvkMouseForwardingPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                            const wxString& name = wxPanelNameStr);

private:
    void OnMouseEvent(wxMouseEvent& event);

    wxDECLARE_EVENT_TABLE();
};

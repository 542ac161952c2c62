#pragma once
// A scroll bar always as thick as the system's scroll bars.
#include <wx/scrolbar.h>

class zvkScrollBar : public wxScrollBar {
public:
    // A style naming neither orientation keeps the size given.
    zvkScrollBar(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxSB_HORIZONTAL,
                 const wxValidator& validator = wxDefaultValidator, const wxString& name = wxScrollBarNameStr);

protected:
    // Never shorter than the toolkit can draw the bar: less makes it complain
    // while it lays the bar out. A bar longer than its window is clipped.
    void DoSetSize(int x, int y, int width, int height, int sizeFlags = wxSIZE_AUTO) override;
};

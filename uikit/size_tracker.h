#pragma once
// Tells a window's size handler whether a size event brings a new size. The
// toolkit also sends size events of an unchanged size up the parent chain
// whenever a child's best size may have changed; such an event needs a
// layout, but no repaint of everything that did not move.
#include <wx/gdicmn.h>

class zvkSizeTracker {
public:
    // True the first time and whenever the size differs from the last one.
    bool Changes(const wxSize& size)
    {
        const bool changed = size != m_last;
        m_last = size;
        return changed;
    }

private:
    wxSize m_last = wxDefaultSize;
};

/*
 * Wraps common wxWidgets calls with the checks they need, mostly for null. Redrawing invalidates
 * the whole tree first, then paints at once only if the window passes the visibility test.
 */
#include "uikit/window_housekeeping.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

namespace {

void refreshWithChildren(wxWindow* window, bool eraseBackground)
{
    window->Refresh(eraseBackground);
    for (wxWindow* child : window->GetChildren())
        refreshWithChildren(child, eraseBackground);
}

} // namespace

void zvkBringWindowToFront(wxTopLevelWindow* window)
{
    if (!window)
        return;
    // An iconized window comes back as it was, maximised or not.
    if (window->IsIconized())
        window->Iconize(false);
    else if (!window->IsMaximized())
        window->Restore();
    window->Raise();
}

bool zvkYield()
{
    // With true, a nested call returns false instead of raising an assertion.
    return wxTheApp && wxTheApp->Yield(true);
}

wxWindow* zvkGetDialogParent(wxWindow* window)
{
    if (wxWindow* topLevel = window ? wxGetTopLevelParent(window) : nullptr)
        return topLevel;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

bool zvkIsPartlyInSight(const wxWindow* window)
{
    if (!window->IsShownOnScreen() || window->IsFrozen())
        return false;
    // The rectangle is kept in the coordinates of the current parent, clipped to it and then
    // shifted into the next one's. At x 10 and 50 wide in a parent 40 wide, it shrinks to 30; if
    // that parent stands at x 5, it moves on to x 15.
    wxRect rect(window->GetPosition(), window->GetSize());
    for (const wxWindow* parent = window->GetParent(); parent && !window->IsTopLevel();
         window = parent, parent = parent->GetParent()) {
        rect.Intersect(wxRect(wxPoint(0, 0), parent->GetSize()));
        if (rect.IsEmpty())
            return false;
        // A top-level window's position is on the screen, not in a parent, so the walk ends here.
        if (parent->IsTopLevel())
            break;
        rect.Offset(parent->GetPosition());
    }
    return true;
}

bool zvkRedrawWindow(wxWindow* window, bool noErase)
{
    if (!window)
        return false;
    refreshWithChildren(window, !noErase);
    // Painting at once what cannot be seen would only flush every other
    // pending paint early.
    if (zvkIsPartlyInSight(window))
        window->Update();
    // True means invalidated; the painting itself may still be pending.
    return true;
}

void zvkSetSizerItemBorder(wxSizer* sizer, wxWindow* window, int border)
{
    // GetItem does not search nested sizers, so a window held by an inner one is left alone.
    if (wxSizerItem* item = sizer ? sizer->GetItem(window) : nullptr)
        item->SetBorder(border);
}

void zvkSetSizerItemBorder(wxSizer* sizer, wxSizer* item, int border)
{
    if (wxSizerItem* found = sizer ? sizer->GetItem(item) : nullptr)
        found->SetBorder(border);
}

bool zvkForwardMouseEventToParent(wxWindow* window, wxMouseEvent& event)
{
    wxWindow* parent = window ? window->GetParent() : nullptr;
    if (!parent)
        return false;
    // The two windows share only screen coordinates, so the position goes through them. The event
    // is changed in place: the caller sees the parent's coordinates afterwards.
    event.SetPosition(parent->ScreenToClient(window->ClientToScreen(event.GetPosition())));
    return parent->GetEventHandler()->ProcessEvent(event);
}

#pragma once
// Small services on windows that the whole program shares.
class wxMouseEvent;
class wxSizer;
class wxTopLevelWindow;
class wxWindow;

// Shows an iconized window again (a maximised one stays maximised),
// restores one that is not maximised, and raises it.
void zvkBringWindowToFront(wxTopLevelWindow* window);

// Lets the event loop handle pending events unless it is already doing so
// further up the stack; true when it did. Handlers that such events can
// re-enter guard themselves.
bool zvkYield();

// The window itself or its nearest top-level ancestor; the application's top
// window when there is none or the window is null.
wxWindow* zvkGetDialogParent(wxWindow* window);

// Whether some of the window can be seen now: shown, not frozen, and not wholly
// outside a parent, as items made out of sight are until they are placed.
// Border widths are ignored: at worst such a window is painted when it need
// not be.
bool zvkIsPartlyInSight(const wxWindow* window);

// Invalidates the window and every window inside it and repaints them at
// once (a frozen window paints when it thaws); with noErase the backgrounds
// are not erased first. False for null.
bool zvkRedrawWindow(wxWindow* window, bool noErase);

// Sets the border of the sizer's own item that holds the window (the sizer);
// no new layout.
void zvkSetSizerItemBorder(wxSizer* sizer, wxWindow* window, int border);
void zvkSetSizerItemBorder(wxSizer* sizer, wxSizer* item, int border);

// Lets the parent handle the event, its position moved into the parent's
// client coordinates; whether the parent handled it.
bool zvkForwardMouseEventToParent(wxWindow* window, wxMouseEvent& event);

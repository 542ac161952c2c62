#pragma once
// Where the program's dialogs open: centred on the window they belong to.
#include <functional>

class wxDialog;

// Places the dialog now and again each time it is shown: a window manager
// may place a new window by its own rules and keep only a position asked for
// once the window, with its frame, is on the screen.
void zvkPlaceWhenShown(wxDialog& dialog, const std::function<void(wxDialog&)>& place);

// Centres the dialog on its parent (on the screen without one), now and each
// time it is shown.
void zvkCentreOnParentWhenShown(wxDialog& dialog);

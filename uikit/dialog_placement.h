#pragma once
// Where the program's dialogs open: centred on the window they belong to.
class wxDialog;

// Centres the dialog on its parent (on the screen without one) now and again
// each time it is shown: a window manager may place a new window by its own
// rules and keep only a position asked for once the window is on the screen.
void zvkCentreOnParentWhenShown(wxDialog& dialog);

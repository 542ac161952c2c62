#pragma once
// Return in the program's dialogs: the dialog's default button is one of the
// toolkit's own buttons, which the system does not press by itself.
class wxDialog;

// Binds the dialog's character hook: Return (also on the keypad) clicks the
// dialog's default item when it is shown and enabled, unless the focus is
// on a button, which Return clicks itself, or in a field of several lines.
// Every other key passes on.
void zvkClickDefaultOnReturn(wxDialog& dialog);

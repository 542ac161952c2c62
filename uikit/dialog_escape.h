#pragma once
// Escape in the program's dialogs: the key "clicks" one of the dialog's
// buttons, so Escape ends the dialog exactly as that button would.
class wxDialog;

// Binds the dialog's character hook: Escape processes a button click with
// `buttonId` (the dialog as event object) through the dialog's own handlers
// and wakes the event loop so that a modal loop sees the end at once. Every
// other key passes on.
void zvkClickOnEscape(wxDialog& dialog, int buttonId);

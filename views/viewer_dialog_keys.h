#pragma once
// The keys of the image and video viewers: Escape ends the viewer as its OK
// button would; on the numeric keypad "*" fits the viewer to its content and
// centres it on the screen, "+" maximises it and "-" restores it.
class wxDialog;

// Binds the dialog's character hook; every other key passes on.
void zvkBindViewerKeys(wxDialog& dialog);

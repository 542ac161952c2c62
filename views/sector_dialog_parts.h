#pragma once
// Pieces that the sector editor's dialogs share.
#include <string>

class wxDialog;
class wxSizer;
class wxButton;

// The text of a key of the sector editor's dictionary.
std::string zvkSectorsText(const char* key);

// OK ends the dialog with 5100, Cancel, the close box and Escape with 5101.
void zvkBindSectorDialogButtons(wxDialog& dialog);

// A stretching spacer, OK and Cancel, in a row; OK is returned through ok.
wxSizer* zvkCreateSectorDialogButtonRow(wxDialog& dialog, wxButton** ok);

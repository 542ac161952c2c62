#pragma once
// The common message boxes: each builds a message dialog with the program's
// name as caption, adds its buttons, shows it modally and returns the id of
// the button pressed, or zvkID_ESCAPE. The flags are those of the message
// dialog (uikit/message_dialog.h).
#include "uikit/message_dialog.h"

#include <string>

class wxWindow;

// OK, the default.
int zvkMessageBox(wxWindow* parent, const std::string& message, unsigned flags);
// zvkMessageBox over the application's top window.
int zvkAppMessageBox(const std::string& message, unsigned flags);
// Yes, No; the default is No with zvkDEFAULT_NO, else Yes.
int zvkMessageBoxYesNo(wxWindow* parent, const std::string& message, unsigned flags);
// Yes, Yes to all, No, Cancel; the default is chosen by zvkDEFAULT_YES,
// zvkDEFAULT_YES_TO_ALL, zvkDEFAULT_NO and zvkDEFAULT_CANCEL (Yes when none).
int zvkMessageBoxYesAllNoCancel(wxWindow* parent, const std::string& message, unsigned flags);

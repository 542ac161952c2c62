/*
 * Each function turns its flags into default buttons inside a callback; the shared helper runs
 * that callback on a dialog kept on the stack before the modal run, then passes the dialog's
 * result back.
 */
#include "uikit/message_boxes.h"

#include <wx/app.h>

#include <functional>

namespace {

// The dialog lives only for the modal run.
int runMessageBox(wxWindow* parent, const std::string& message, unsigned flags,
                  const std::function<void(zvkMessageDialog&)>& addButtons)
{
    zvkMessageDialog dialog(parent, message, flags, "");
    addButtons(dialog);
    const int result = dialog.ShowModal();
    dialog.Hide();
    return result;
}

} // namespace

int zvkMessageBox(wxWindow* parent, const std::string& message, unsigned flags)
{
    return runMessageBox(parent, message, flags, [](zvkMessageDialog& dialog) { dialog.AddOKButton(true); });
}

int zvkAppMessageBox(const std::string& message, unsigned flags)
{
    return zvkMessageBox(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, message, flags);
}

int zvkMessageBoxYesNo(wxWindow* parent, const std::string& message, unsigned flags)
{
    // Icon bits do not count as a default: flags of 0x8 become 0x28, so Yes gets the focus.
    if (!(flags & (zvkDEFAULT_YES | zvkDEFAULT_NO)))
        flags |= zvkDEFAULT_YES;
    return runMessageBox(parent, message, flags, [flags](zvkMessageDialog& dialog) {
        dialog.AddYesButton(flags & zvkDEFAULT_YES);
        dialog.AddNoButton(flags & zvkDEFAULT_NO);
    });
}

int zvkMessageBoxYesAllNoCancel(wxWindow* parent, const std::string& message, unsigned flags)
{
    if (!(flags & (zvkDEFAULT_YES | zvkDEFAULT_YES_TO_ALL | zvkDEFAULT_NO | zvkDEFAULT_CANCEL)))
        flags |= zvkDEFAULT_YES;
    return runMessageBox(parent, message, flags, [flags](zvkMessageDialog& dialog) {
        // The calls set the order from left to right. When several default bits are set, the last
        // such button wins: 0x120 marks Yes and Cancel, and Cancel ends up the default.
        dialog.AddYesButton(flags & zvkDEFAULT_YES);
        dialog.AddYesToAllButton(flags & zvkDEFAULT_YES_TO_ALL);
        dialog.AddNoButton(flags & zvkDEFAULT_NO);
        dialog.AddCancelButton(flags & zvkDEFAULT_CANCEL);
    });
}

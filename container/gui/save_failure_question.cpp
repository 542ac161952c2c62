/*
 * Turns a failed save into a modal question: the translated message receives the file's path and
 * the translated cause, and whatever id ShowModal returns goes back to the caller unchanged.
 */
#include "container/gui/save_failure_question.h"

#include "foundation/translated_string.h"
#include "uikit/markup_escape.h"
#include "uikit/message_dialog.h"

int zvkAskAboutSaveFailure(wxWindow* parent, const char* dictionary, const std::string& messageKey,
                           const std::string& path, const std::string& causeKey)
{
    // The message box reads markup: a path is shown as it is.
    const std::string text = zvkTranslatedString(dictionary, messageKey)
                                 .SetArg("FileName", zvkMarkupEscape(path))
                                 .SetArg("Cause", zvkTranslate(dictionary, causeKey))
                                 .GetText();
    zvkMessageDialog dialog(parent, text, zvkICON_ERROR, std::string());
    dialog.AddSkipButton(true);
    // The flag marks the default button, so only Skip above passes true.
    dialog.AddSkipToAllButton(false);
    dialog.AddRetryButton(false);
    dialog.AddAbortButton(false);
    return dialog.ShowModal();
}

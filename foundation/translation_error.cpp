/*
 * Formats a fault message, shows it and ends the program if the user declines to go on. A modal
 * hook is asked first, then standard error serves when no GUI runs, and the message box comes
 * last.
 */
#include "foundation/translation_error.h"

#include "foundation/modal_hook.h"
#include "foundation/text_conversion.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* caption = "Translation error";

bool guiRunning()
{
    return wxTheApp && wxTheApp->IsGUI();
}

// Whether the user chose to go on.
bool askToContinue(const std::string& message)
{
    const std::string text = message + "\n\nContinue program execution?";
    // An answer from the hook replaces the box; anything but wxNO means go on.
    if (const auto answer = zvkAskModalHook({zvkTranslationErrorBoxKind, caption, text}))
        return answer->button != wxNO;
    if (!guiRunning()) {
        std::fprintf(stderr, "%s: %s\n", caption, message.c_str());
        // Nobody can be asked here, so the program continues.
        return true;
    }
    return wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption), wxYES_NO | wxICON_ERROR, nullptr) !=
        wxNO;
}

} // namespace

void zvkTranslationError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string message = zvkFormatV(format, arguments);
    va_end(arguments);
    if (!askToContinue(message))
        std::abort(); // no clean-up: the user asked to stop at once
}

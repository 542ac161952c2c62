/*
 * Formats a printf-style text and passes it to wxLog under a lock; with logging off, it returns
 * before any formatting.
 */
#include "foundation/print_message.h"

#include "foundation/text_conversion.h"

#include <wx/log.h>

#include <cstdarg>
#include <ctime>
#include <mutex>

namespace {

// One message is complete before the next starts.
std::mutex printMessageLock;

} // namespace

void zvkPrintMessage(const char* format, ...)
{
    const std::lock_guard<std::mutex> lock(printMessageLock);
    if (!wxLog::IsEnabled())
        return;
    va_list arguments;
    va_start(arguments, format);
    const std::string text = zvkFormatV(format, arguments);
    va_end(arguments);
    // FromUTF8 yields an empty string when the text is not valid UTF-8.
    wxLog::OnLog(wxLOG_Message, wxString::FromUTF8(text), std::time(nullptr));
}

#pragma once
// The one conversion between the program's narrow text (UTF-8) and wxString;
// the implicit one would follow the locale.
#include <wx/string.h>

#include <string>

inline wxString zvkToWxString(const std::string& text)
{
    return wxString::FromUTF8(text);
}

inline std::string zvkToStdString(const wxString& text)
{
    return text.utf8_string();
}

#pragma once
// One user-interface text: found by dictionary name and key in the language
// current when the object is made, with values for the text's named arguments.
#include "foundation/translation.h"

#include <string>

class zvkTranslatedString {
public:
    // Looks the key up at once; a failed lookup (reported) builds empty text.
    zvkTranslatedString(const std::string& dictionaryName, const std::string& key);

    // Each form returns the object, so that calls chain.
    zvkTranslatedString& SetArg(const std::string& argumentName, const std::string& value);
    zvkTranslatedString& SetArg(const std::string& argumentName, int value);
    zvkTranslatedString& SetArg(const std::string& argumentName, unsigned value);
    // Precision below 0: printf "%g"; else that many digits after the point.
    zvkTranslatedString& SetArg(const std::string& argumentName, double value, int precision);
    // The value formatted with printf rules. Outside text belongs among the
    // values, never in the format.
    zvkTranslatedString& SetArgFormat(const std::string& argumentName, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    // The finished text, built anew on each call; marks of arguments without a
    // value stay in it and are reported.
    std::string GetText() const;
    std::string ToString() const;

private:
    void Lookup();
    // Stores the value of the first declared argument of that name (exact);
    // an undeclared name is reported and changes nothing. The dictionary name
    // and key only fill the message.
    void SetArgumentText(const std::string& dictionaryName, const std::string& key, const std::string& argumentName,
                         const std::string& value);

    std::string m_dictionaryName;
    std::string m_key;
    zvkLocale::Translation m_translation;
};

// The text of a key without arguments, in the current language.
std::string zvkTranslate(const std::string& dictionaryName, const std::string& key);

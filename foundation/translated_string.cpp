/*
 * Holds a translation copied out of the dictionary and fills in its arguments. The constructor
 * does the lookup, the SetArg forms turn values into text through SetArgFormat, and GetText puts
 * the stored values into the marks. Values therefore have to be set before the text is read.
 */
#include "foundation/translated_string.h"

#include "foundation/dictionary.h"
#include "foundation/language.h"
#include "foundation/text_conversion.h"
#include "foundation/translation_error.h"

#include <cstdarg>

zvkTranslatedString::zvkTranslatedString(const std::string& dictionaryName, const std::string& key)
    : m_dictionaryName(dictionaryName), m_key(key)
{
    Lookup();
}

void zvkTranslatedString::Lookup()
{
    // The record belongs to this object, so values set here stay with it.
    m_translation = zvkDictionary::FindString(m_dictionaryName, m_key);
}

zvkTranslatedString& zvkTranslatedString::SetArg(const std::string& argumentName, const std::string& value)
{
    // The value goes in as data, so a '%' inside it is not taken as a format.
    return SetArgFormat(argumentName, "%s", value.c_str());
}

zvkTranslatedString& zvkTranslatedString::SetArg(const std::string& argumentName, int value)
{
    return SetArgFormat(argumentName, "%d", value);
}

zvkTranslatedString& zvkTranslatedString::SetArg(const std::string& argumentName, unsigned value)
{
    return SetArgFormat(argumentName, "%u", value);
}

zvkTranslatedString& zvkTranslatedString::SetArg(const std::string& argumentName, double value, int precision)
{
    if (precision < 0)
        return SetArgFormat(argumentName, "%g", value);
    // The precision is passed through the '*': 3.14159 with precision 2 gives "3.14".
    return SetArgFormat(argumentName, "%1.*lf", precision, value);
}

zvkTranslatedString& zvkTranslatedString::SetArgFormat(const std::string& argumentName, const char* format, ...)
{
    va_list values;
    va_start(values, format);
    const std::string text = zvkFormatV(format, values);
    va_end(values);
    // Formatting comes before the name check, so an undeclared name costs only a report.
    SetArgumentText(m_dictionaryName, m_key, argumentName, text);
    return *this;
}

void zvkTranslatedString::SetArgumentText(const std::string& dictionaryName, const std::string& key,
                                          const std::string& argumentName, const std::string& value)
{
    zvkTranslationArgument* argument = m_translation.FindArgument(argumentName);
    if (!argument) {
        zvkTranslationError("DICTIONARY: %s\nSTRING: %s\nERROR: Argument with name '%s' had not been declared",
                            dictionaryName.c_str(), key.c_str(), argumentName.c_str());
        return;
    }
    argument->value = value;
    // Kept apart from the value, so an empty string counts as given.
    argument->given = true;
}

std::string zvkTranslatedString::GetText() const
{
    // The label is the language current now and only fills messages; the text remains that of the
    // lookup, even after a language change.
    return m_translation.GetText(m_dictionaryName, m_key, zvkGetCurrentLanguageLabel());
}

std::string zvkTranslatedString::ToString() const
{
    return GetText();
}

std::string zvkTranslate(const std::string& dictionaryName, const std::string& key)
{
    return zvkTranslatedString(dictionaryName, key).GetText();
}

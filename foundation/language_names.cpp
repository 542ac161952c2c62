/*
 * Looks up texts under keys made from the language table, such as "Russian" and "RussianLanguage"
 * for index 1.
 */
#include "foundation/language_names.h"

#include "foundation/language.h"
#include "foundation/translated_string.h"

std::string zvkGetLanguageDisplayName(int index)
{
    return zvkTranslate("tr_Locale", zvkGetLanguageName(index));
}

std::string zvkGetLanguageLongName(int index)
{
    return zvkTranslate("tr_Locale", zvkGetLanguageName(index) + "Language");
}

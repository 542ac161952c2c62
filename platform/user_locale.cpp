/*
 * Reads the user's language and number settings from the environment and translates locale names
 * through one fixed table. Nothing here changes the process locale. An empty string or 0 stands
 * for no answer, except that systemLocaleName hands unknown names back unchanged.
 */
#include "platform/user_locale.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace {

struct LanguageCodes {
    std::string_view windowsName; // Windows C-library locale name
    std::string_view isoCode;     // ISO 639-1
    std::string_view glibcLocale;
    std::uint16_t primaryLanguage;
};

constexpr LanguageCodes languageCodes[] = {
    {"english", "en", "en_US.UTF-8", 0x09},  {"russian", "ru", "ru_RU.UTF-8", 0x19},
    {"spanish", "es", "es_ES.UTF-8", 0x0A},  {"french", "fr", "fr_FR.UTF-8", 0x0C},
    {"german", "de", "de_DE.UTF-8", 0x07},   {"italian", "it", "it_IT.UTF-8", 0x10},
    {"latvian", "lv", "lv_LV.UTF-8", 0x26},  {"lithuanian", "lt", "lt_LT.UTF-8", 0x27},
    {"estonian", "et", "et_EE.UTF-8", 0x25}, {"polish", "pl", "pl_PL.UTF-8", 0x15},
    {"swedish", "sv", "sv_SE.UTF-8", 0x1D},  {"romanian", "ro", "ro_RO.UTF-8", 0x18},
};

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string userDecimalSeparator()
{
    // "" asks for the locale the environment names for numbers.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    // newlocale fails when the environment names a locale that is not installed.
    if (!user)
        return {};
    // The text belongs to the locale object, so it is copied before freelocale.
    std::string separator = nl_langinfo_l(RADIXCHAR, user);
    freelocale(user);
    return separator;
}

std::string userNumberLocaleName()
{
    // LC_ALL overrides the single category and LANG is the last resort; an empty variable counts
    // as unset.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        std::string value = environmentValue(name);
        if (!value.empty())
            return value;
    }
    return {};
}

std::string userInterfaceLocaleName()
{
    std::string language = environmentValue("LANGUAGE");
    // Only the first entry of the list counts: de:fr gives de, while :fr gives an empty one and
    // falls through to the locale variables.
    language = language.substr(0, language.find(':'));
    if (!language.empty())
        return language;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = environmentValue(name);
        if (!value.empty())
            return value;
    }
    return {};
}

std::uint16_t primaryLanguageOfLocale(std::string_view localeName)
{
    // de_DE.UTF-8 is cut to de and finds 0x07. Case matters, and C or a language without a row
    // gives 0.
    const std::string_view code = localeName.substr(0, localeName.find_first_of("_.@"));
    for (const LanguageCodes& row : languageCodes) {
        if (row.isoCode == code)
            return row.primaryLanguage;
    }
    return 0;
}

std::string systemLocaleName(std::string_view windowsLocaleName)
{
    for (const LanguageCodes& row : languageCodes) {
        if (row.windowsName == windowsLocaleName)
            return std::string(row.glibcLocale);
    }
    return std::string(windowsLocaleName);
}

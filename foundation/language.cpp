#include "foundation/language.h"

#include "foundation/dictionary_cache.h"
#include "foundation/upper_case.h"
#include "platform/user_locale.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <string_view>
#include <utility>

namespace {

struct LanguageRow {
    bool available;
    std::string_view label;
    std::string_view name;
    std::string_view allCategoriesLocale;
    std::string_view ownLocale; // numbers, money, times and the toolkit's own texts
    std::uint16_t primaryLanguage;
};

// English runs with Russian character handling and English numbers, money
// and times; every other language uses its own locale throughout. The
// desktop toolkit's own texts (stock buttons, its dialogs) follow the
// language too, or an English window would show Russian ones.
std::array<LanguageRow, zvkNoLanguage> languageTable = {{
    {true, "Eng", "English", "russian", "english", 0x09},
    {true, "Rus", "Russian", "russian", "russian", 0x19},
    {true, "Spa", "Spanish", "spanish", "spanish", 0x0A},
    {true, "Fra", "French", "french", "french", 0x0C},
    {true, "Ger", "German", "german", "german", 0x07},
    {true, "Ita", "Italian", "italian", "italian", 0x10},
    {true, "Lat", "Latvian", "latvian", "latvian", 0x26},
    {true, "Lit", "Lithuanian", "lithuanian", "lithuanian", 0x27},
    {true, "Est", "Estonian", "estonian", "estonian", 0x25},
    {true, "Pol", "Polish", "polish", "polish", 0x15},
    {true, "Swe", "Swedish", "swedish", "swedish", 0x1D},
    {true, "Rom", "Romanian", "romanian", "romanian", 0x18},
}};

struct CurrentLanguage {
    int index = 0;
    std::string label = "ENG";
    bool set = false;
} current;

bool isTableIndex(int index)
{
    return index >= 0 && index < zvkNoLanguage;
}

template <typename Field>
int findRow(const std::string& text, Field field)
{
    const std::string wanted = zvkToUpperAscii(text);
    for (int i = 0; i < zvkNoLanguage; ++i) {
        if (zvkToUpperAscii(languageTable[i].*field) == wanted)
            return i;
    }
    return zvkNoLanguage;
}

// A name the system does not know leaves the category as it was.
void setLocale(int category, std::string_view windowsName)
{
    std::setlocale(category, systemLocaleName(windowsName).c_str());
}

} // namespace

int zvkGetLanguageCount()
{
    return zvkNoLanguage;
}

int zvkGetAvailableLanguageCount()
{
    return static_cast<int>(std::count_if(languageTable.begin(), languageTable.end(),
                                          [](const LanguageRow& row) { return row.available; }));
}

bool zvkIsLanguageAvailable(int index)
{
    return isTableIndex(index) && languageTable[index].available;
}

void zvkSetLanguageAvailable(int index, bool flag)
{
    if (isTableIndex(index))
        languageTable[index].available = flag;
}

std::string zvkGetLanguageLabel(int index)
{
    return isTableIndex(index) ? std::string(languageTable[index].label) : std::string();
}

std::string zvkGetLanguageName(int index)
{
    return isTableIndex(index) ? std::string(languageTable[index].name) : std::string();
}

int zvkFindLanguageByLabel(const std::string& text)
{
    return findRow(text, &LanguageRow::label);
}

int zvkFindLanguageByName(const std::string& text)
{
    return findRow(text, &LanguageRow::name);
}

int zvkFindLanguage(const std::string& text)
{
    const int index = zvkFindLanguageByLabel(text);
    return index != zvkNoLanguage ? index : zvkFindLanguageByName(text);
}

int zvkFindAvailableLanguageById(std::uint16_t primaryLanguage)
{
    for (int i = 0; i < zvkNoLanguage; ++i) {
        if (languageTable[i].primaryLanguage == primaryLanguage && languageTable[i].available)
            return i;
    }
    return 0;
}

int zvkGetUserUILanguageIndex()
{
    const std::uint16_t languageId = primaryLanguageOfLocale(userInterfaceLocaleName());
    return zvkFindAvailableLanguageById(languageId & 0x3FF);
}

bool zvkSetLanguage(int index)
{
    if (!isTableIndex(index))
        return false;
    if (current.set)
        zvkResetLanguage();
    const LanguageRow& row = languageTable[index];
    current.index = index;
    current.label = std::string(row.label);
    setLocale(LC_ALL, row.allCategoriesLocale);
    setLocale(LC_NUMERIC, row.ownLocale);
    setLocale(LC_MONETARY, row.ownLocale);
    setLocale(LC_TIME, row.ownLocale);
    setLocale(LC_MESSAGES, row.ownLocale);
    // A user who writes numbers with "." keeps it whatever the language.
    if (zvkGetDecimalPoint() == '.')
        std::setlocale(LC_NUMERIC, "C");
    current.set = true;
    return true;
}

void zvkResetLanguage()
{
    current.set = false;
    current.label = "ENG";
    current.index = 0;
    zvkGetDictionaryCache().clear();
}

int zvkGetCurrentLanguageIndex()
{
    return current.index;
}

std::string zvkGetCurrentLanguageLabel()
{
    return current.label;
}

char zvkGetDecimalPoint()
{
    // Asking the system builds a whole locale, and numbers are converted
    // often; the answer is kept for as long as the environment names the
    // same locale.
    static std::string askedFor;
    static char decimalPoint = 0;
    std::string numberLocale = userNumberLocaleName();
    if (decimalPoint == 0 || numberLocale != askedFor) {
        const std::string separator = userDecimalSeparator();
        decimalPoint = separator.empty() ? '.' : separator[0];
        askedFor = std::move(numberLocale);
    }
    return decimalPoint;
}

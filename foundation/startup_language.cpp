/*
 * Decides which languages are offered and which one the interface starts in. The choice consults
 * availability for registry values, so the offered list has to be set before the choice is made.
 */
#include "foundation/startup_language.h"

#include "foundation/language.h"
#include "foundation/trim.h"

#include <sstream>

void zvkSetAvailableLanguages(const std::string& languageList)
{
    if (languageList.empty())
        return;
    // Clearing every language first makes the list exact rather than an addition.
    for (int index = 0; index < zvkGetLanguageCount(); ++index)
        zvkSetLanguageAvailable(index, false);
    std::istringstream pieces(languageList);
    std::string piece;
    while (std::getline(pieces, piece, ','))
        zvkSetLanguageAvailable(zvkFindLanguage(zvkTrim(piece)), true);
}

int zvkChooseStartupLanguage(const std::optional<std::string>& commandLineValue,
                             const std::vector<std::string>& registryValues, int userLanguageIndex)
{
    if (commandLineValue) {
        const int index = zvkFindLanguage(*commandLineValue);
        // An explicit request wins even for a language that is not offered.
        if (index != zvkNoLanguage)
            return index;
    }
    for (const std::string& value : registryValues) {
        const int index = zvkFindLanguage(zvkTrim(value));
        if (zvkIsLanguageAvailable(index))
            return index;
    }
    return userLanguageIndex;
}

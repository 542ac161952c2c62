/*
 * Scans a text for argument marks, either to replace them or to check them against the declared
 * arguments. Check and GetText share one scan, so both agree on what counts as a mark. The
 * building pass reports declared arguments that lack a value; the checking pass reports undeclared
 * and unused names and gives an empty string.
 */
#include "foundation/translation.h"

#include "foundation/translation_error.h"

#include <map>

namespace zvkLocale {

zvkTranslationArgument* Translation::FindArgument(const std::string& name)
{
    for (zvkTranslationArgument& argument : arguments) {
        if (argument.name == name)
            return &argument;
    }
    return nullptr;
}

const zvkTranslationArgument* Translation::FindArgument(const std::string& name) const
{
    // The cast only reuses the search above; the result is const again for the caller.
    return const_cast<Translation*>(this)->FindArgument(name);
}

void Translation::Check(const std::string& dictionaryName, const std::string& key,
                        const std::string& languageLabel) const
{
    Substitute(dictionaryName, key, languageLabel, false);
}

std::string Translation::GetText(const std::string& dictionaryName, const std::string& key,
                                 const std::string& languageLabel) const
{
    return Substitute(dictionaryName, key, languageLabel, true);
}

std::string Translation::Substitute(const std::string& dictionaryName, const std::string& key,
                                    const std::string& languageLabel, bool build) const
{
    std::map<std::string, bool> used; // by name, so unused ones are listed in name order
    if (!build) {
        for (const zvkTranslationArgument& argument : arguments)
            used[argument.name] = false;
    }
    std::string result;
    std::size_t position = 0;
    for (;;) {
        // With N given as "3", "%N% of 50%%" yields "3" for the first mark, then " of 50", then
        // "%" for the empty name: "3 of 50%".
        const std::size_t first = text.find('%', position);
        if (first == std::string::npos || first + 1 >= text.size())
            break;
        const std::size_t second = text.find('%', first + 1);
        // A '%' without a partner ends the scan and stays in the text as it stands.
        if (second == std::string::npos)
            break;
        const std::string name = text.substr(first + 1, second - first - 1);
        const std::string mark = "%" + name + "%";
        if (build)
            result.append(text, position, first - position);
        // Two adjacent '%' enclose an empty name, which stands for one literal percent sign.
        if (name.empty()) {
            if (build)
                result += '%';
        } else if (const zvkTranslationArgument* argument = FindArgument(name)) {
            if (!build) {
                used[name] = true;
            } else if (argument->given) {
                // The scan runs over the original text, so a '%' inside a value is not read as a
                // mark.
                result += argument->value;
            } else {
                result += mark;
                zvkTranslationError("DICTIONARY: %s\nSTRING: %s\nLANGUAGE: %s\nERROR: The value of the argument "
                                    "with name '%s' has not been given",
                                    dictionaryName.c_str(), key.c_str(), languageLabel.c_str(), name.c_str());
            }
        } else if (build) {
            // Kept without a report here, since undeclared names are the checking pass's matter.
            result += mark;
        } else {
            zvkTranslationError("DICTIONARY: %s\nSTRING: %s\nLANGUAGE: %s\nERROR: Argument with name '%s' has not "
                                "been declared",
                                dictionaryName.c_str(), key.c_str(), languageLabel.c_str(), name.c_str());
        }
        // Continues behind the closing '%', so that it cannot open the next mark.
        position = second + 1;
    }
    if (build) {
        // Copies what follows the last complete mark, or the whole text when there was none.
        result.append(text, position);
        return result;
    }
    std::string unused;
    for (const auto& [name, isUsed] : used) {
        if (!isUsed)
            unused += "\n\t" + name;
    }
    // An empty text uses no argument at all, so listing them would say nothing new.
    if (!text.empty() && !unused.empty())
        zvkTranslationError("DICTIONARY: %s\nSTRING: %s\nLANGUAGE: %s\nERROR: Following arguments has been declared, "
                            "but not used: %s",
                            dictionaryName.c_str(), key.c_str(), languageLabel.c_str(), unused.c_str());
    return {};
}

} // namespace zvkLocale

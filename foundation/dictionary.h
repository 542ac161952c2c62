#pragma once
// A translation dictionary: the records of its keys in the current language.
#include "foundation/translation.h"

#include <map>
#include <string>

class zvkDictionary {
public:
    // A copy of the key's record in the current language; the empty record,
    // after a report, when the dictionary or the key cannot be found. Parses
    // the dictionary on its first lookup.
    static zvkLocale::Translation FindString(const std::string& dictionaryName, const std::string& key);
    // Parses the "DICTIONARY" resource of that name (any case) into the cache.
    // False, after a report, when it is missing or its signature is wrong.
    static bool LoadFromResource(const std::string& dictionaryName);

    // Keys compared exactly.
    std::map<std::string, zvkLocale::Translation> entries;
};

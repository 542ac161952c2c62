/*
 * Finds translated texts by dictionary name and key, parsing a dictionary out of the resources
 * when the cache lacks it. LoadFromResource returns success or failure alone; the dictionary
 * itself reaches FindString through the shared cache, which is searched again after a load. A
 * failed lookup is reported and gives an empty record, so callers can carry on without a text.
 */
#include "foundation/dictionary.h"

#include "foundation/binary_reader.h"
#include "foundation/dictionary_cache.h"
#include "foundation/dictionary_parser.h"
#include "foundation/language.h"
#include "foundation/resource.h"
#include "foundation/translation_error.h"
#include "foundation/upper_case.h"

bool zvkDictionary::LoadFromResource(const std::string& dictionaryName)
{
    std::size_t size = 0;
    const void* bytes = zvkLoadResource(dictionaryName, "DICTIONARY", &size);
    if (!bytes || size == 0) {
        zvkTranslationError("DICTIONARY: %s\nERROR: Couldn't find this dictionary in module resources",
                            dictionaryName.c_str());
        return false;
    }
    std::u16string text;
    // Half the byte count is the number of UTF-16 units, so an odd last byte is left out: 7 bytes
    // give 3 units.
    if (!zvkBinaryReader(bytes, size).ReadUtf16(size / 2, text)) {
        zvkTranslationError("DICTIONARY: %s\nERROR: Couldn't create wide string stream for loading this resource",
                            dictionaryName.c_str());
        return false;
    }
    // The parser holds a view of text, which therefore has to live until ParseUTR returns.
    zvkDictionaryParser parser(text, dictionaryName, zvkGetCurrentLanguageLabel(), zvkGetDictionaryCache());
    return parser.ParseUTR();
}

zvkLocale::Translation zvkDictionary::FindString(const std::string& dictionaryName, const std::string& key)
{
    zvkDictionaryCache& cache = zvkGetDictionaryCache();
    auto found = cache.find(dictionaryName);
    // With just "MENU" cached, "menu" is found here; with just "menu" cached, "Menu" misses twice
    // and is parsed again under its own spelling.
    if (found == cache.end())
        found = cache.find(zvkToUpperAscii(dictionaryName));
    if (found == cache.end()) {
        if (!LoadFromResource(dictionaryName))
            return {};
        found = cache.find(dictionaryName);
        if (found == cache.end())
            return {};
    }
    // The share keeps the dictionary alive even if a report below leads to
    // a language change that empties the cache.
    const std::shared_ptr<const zvkDictionary> dictionary = found->second;
    const auto entry = dictionary->entries.find(key);
    if (entry != dictionary->entries.end())
        return entry->second;
    zvkTranslationError("DICTIONARY: %s\nSTRING: %s\nERROR: String not found in the dictionary", dictionaryName.c_str(),
                        key.c_str());
    return {};
}

#pragma once
// The process-wide cache of parsed dictionaries, keyed by the name as the
// caller spelled it. A dictionary holds only the current language's texts,
// so a language change empties the cache.
#include "foundation/dictionary.h"

#include <map>
#include <memory>
#include <string>

using zvkDictionaryCache = std::map<std::string, std::shared_ptr<zvkDictionary>>;

zvkDictionaryCache& zvkGetDictionaryCache();

#pragma once
// Parses one dictionary text into the cache, keeping only the texts of one
// language (English standing in where that language's text is empty).
#include "foundation/dictionary_cache.h"
#include "foundation/dictionary_tokenizer.h"

#include <string>
#include <string_view>

class zvkDictionaryParser {
public:
    zvkDictionaryParser(std::u16string_view input, std::string dictionaryName, std::string languageLabel,
                        zvkDictionaryCache& cache);

    // Registers an empty dictionary under the name at once, then fills it.
    // False only for a wrong signature; a syntax error keeps the entries
    // read before it and ends the text.
    bool ParseUTR();
    // True when one whole entry was read.
    bool ParseEntry(std::string& key, zvkLocale::Translation& record);

private:
    bool ReadLanguageText(std::string& label, std::string& text);

    std::string m_dictionaryName;
    std::string m_languageLabel; // upper case
    zvkDictionaryCache& m_cache;
    zvkDictionaryTokenizer m_tokenizer;
};

#pragma once
// The record of one dictionary key: the text of the current language (or
// English in its place) with its declared arguments.
#include <string>
#include <vector>

struct zvkTranslationArgument {
    std::string name; // compared exactly
    std::string value;
    bool given = false;
};

namespace zvkLocale {

struct Translation {
    // Argument marks ("%Name%", "%%") still in place.
    std::string text;
    // In declaration order, each name at most once.
    std::vector<zvkTranslationArgument> arguments;

    // The first declared argument of that name (exact), or nullptr.
    zvkTranslationArgument* FindArgument(const std::string& name);
    const zvkTranslationArgument* FindArgument(const std::string& name) const;

    // Reports every argument fault of the text: marks of undeclared names
    // and, for a text that is not empty, declared names it never uses. The
    // three names only fill the messages.
    void Check(const std::string& dictionaryName, const std::string& key, const std::string& languageLabel) const;
    // The text with the given values in place of their marks and "%%" as "%";
    // marks of arguments without a value stay and are reported.
    std::string GetText(const std::string& dictionaryName, const std::string& key,
                        const std::string& languageLabel) const;
    // Check (build false) and GetText (build true) in one scan.
    std::string Substitute(const std::string& dictionaryName, const std::string& key, const std::string& languageLabel,
                           bool build) const;
};

} // namespace zvkLocale

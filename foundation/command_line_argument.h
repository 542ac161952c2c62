#pragma once
// One declared command-line argument and the values it allows.
#include <string>
#include <vector>

// A value that an argument accepts; the first name is the one shown first.
struct zvkCommandLineAllowedValue {
    std::vector<std::string> names;
    bool caseSensitive = false;
    std::string description;

    // Whether the trimmed text equals one of the names (see zvkMatchesName).
    bool Matches(const std::string& text) const;
};

// The declaring code appends aliases to names and sets repeatable, mandatory
// and the allowed values directly; the parser fills given and values.
struct zvkCommandLineArgument {
    // For arguments with or without a value.
    zvkCommandLineArgument(const std::string& mainName, const std::string& description, bool takesValue,
                           bool caseSensitive, bool hidden);
    // For arguments that take a value shown as "<valueNotation>".
    zvkCommandLineArgument(const std::string& mainName, const std::string& description,
                           const std::string& valueNotation, bool caseSensitive, bool hidden);
    // Keeps a literal notation from converting to the bool of the first form.
    zvkCommandLineArgument(const std::string& mainName, const std::string& description, const char* valueNotation,
                           bool caseSensitive, bool hidden);

    bool Matches(const std::string& text) const;

    std::vector<std::string> names; // main name first, then the aliases
    bool caseSensitive;
    bool takesValue;
    bool repeatable = false;
    bool mandatory = false;
    bool hidden;
    std::string description;
    std::string valueNotation;
    std::vector<zvkCommandLineAllowedValue> allowedValues; // empty: any value
    bool given = false;
    std::vector<std::string> values; // one for each occurrence with a value
};

// Whether the text, trimmed, equals one of the names; without case
// sensitivity letters are compared regardless of case.
bool zvkMatchesName(const std::vector<std::string>& names, bool caseSensitive, const std::string& text);

// The first name, then the others in brackets separated by ",": "help(?)".
std::string zvkShowNames(const std::vector<std::string>& names);

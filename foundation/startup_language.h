#pragma once
// The language choices the application makes at start.
#include <optional>
#include <string>
#include <vector>

// Offers exactly the languages that the comma-separated list names (labels or
// names, each trimmed; unknown pieces are ignored). An empty list leaves every
// language offered.
void zvkSetAvailableLanguages(const std::string& languageList);

// The interface language: the command-line value when given and naming any
// language; else the first of the registry values (per program, per maker
// company's "Common", per maker's "Common"), trimmed, that names an offered
// language; else the user's interface language.
int zvkChooseStartupLanguage(const std::optional<std::string>& commandLineValue,
                             const std::vector<std::string>& registryValues, int userLanguageIndex);

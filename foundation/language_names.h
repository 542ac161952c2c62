#pragma once
// Language names of the language table in the current interface language.
#include <string>

// "English", "Russian", ... as texts of "tr_Locale".
std::string zvkGetLanguageDisplayName(int index);
// "English language", ... as texts of "tr_Locale".
std::string zvkGetLanguageLongName(int index);

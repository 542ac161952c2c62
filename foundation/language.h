#pragma once
// The process-wide language state: the twelve interface languages, which of
// them the program offers, the current language (dictionary texts and the C
// library's locale) and the user's own language and decimal separator.
#include <cstdint>
#include <string>

// The index that stands for no language.
inline constexpr int zvkNoLanguage = 12;

int zvkGetLanguageCount();
int zvkGetAvailableLanguageCount();
// zvkNoLanguage and other indexes outside the table give false.
bool zvkIsLanguageAvailable(int index);
// Indexes outside the table are ignored.
void zvkSetLanguageAvailable(int index, bool flag);
// Label ("Eng") and name ("English") of a row; empty outside the table.
std::string zvkGetLanguageLabel(int index);
std::string zvkGetLanguageName(int index);

// First row whose label (name) equals the text ignoring case, else zvkNoLanguage.
int zvkFindLanguageByLabel(const std::string& text);
int zvkFindLanguageByName(const std::string& text);
// By label, else by name.
int zvkFindLanguage(const std::string& text);
// First available row with that primary system language number, else 0.
int zvkFindAvailableLanguageById(std::uint16_t primaryLanguage);
// The user's interface language as a row index (English when not offered).
int zvkGetUserUILanguageIndex();

// Makes the row current and sets the C library's locale for it. False, with
// nothing changed, for an index outside the table.
bool zvkSetLanguage(int index);
// Back to English without touching the C library's locale; empties the
// dictionary cache so that texts are parsed again.
void zvkResetLanguage();
int zvkGetCurrentLanguageIndex();
// The row's label ("Rus"); "ENG" until a language is set and after a reset.
std::string zvkGetCurrentLanguageLabel();

// The user's decimal separator, asked of the system again only when the
// environment names another number locale.
char zvkGetDecimalPoint();

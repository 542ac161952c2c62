#pragma once
// The user's own locale settings, taken from the environment as the C
// library does (LC_ALL, LC_xxx, LANG).
#include <cstdint>
#include <string>
#include <string_view>

// The decimal separator of the environment's number locale; empty when the
// environment names no locale the system has.
std::string userDecimalSeparator();

// The locale name the environment gives for numbers: the first that is set of
// LC_ALL, LC_NUMERIC and LANG; empty when none is.
std::string userNumberLocaleName();

// The locale name of the user's interface language: the first that is set of
// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG; empty when none is.
std::string userInterfaceLocaleName();

// The system's primary language number of a locale name ("ru_RU.UTF-8" gives
// 0x19) for the interface languages of the program; 0 for any other.
std::uint16_t primaryLanguageOfLocale(std::string_view localeName);

// The glibc locale that stands for a Windows C-library locale name
// ("russian" gives "ru_RU.UTF-8"); the name itself when it is none of them.
std::string systemLocaleName(std::string_view windowsLocaleName);

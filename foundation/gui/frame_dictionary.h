#pragma once
// Texts of the frame editor and its small dialogs.
#include <string>

inline constexpr const char* zvkFrameDictionary = "tr_Frame";

// The key's text in the current language.
std::string zvkFrameText(const char* key);

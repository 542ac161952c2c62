#pragma once
// Narrow text to and from the UTF-16 texts of typed values.
#include "platform/ole_types.h"

#include <string>

// The whole text as UTF-16; missing for a missing text. Every UTF-8 text
// converts; bytes that form no character become U+FFFD.
OleString zvkAnsiToBSTR(const char* text);

// The text's full length as narrow text; empty for a missing text.
std::string zvkBSTRToAnsi(const OleString& text);

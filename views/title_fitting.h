#pragma once
// Shortening a caption to the width of its label: a path that does not fit
// loses characters at its left behind a leading "..." as long as its file
// name fits; a file name too wide on its own loses characters at its right
// before a trailing "...". Characters are whole UTF-8 characters.
#include <functional>
#include <string>

// The width a text takes on the label.
using zvkTextWidthMeasurer = std::function<int(const std::string& text)>;

std::string zvkFitTitle(const std::string& title, int labelWidth, const zvkTextWidthMeasurer& measure);

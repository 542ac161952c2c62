#pragma once
// The house fonts. Each is built at its first use and kept for the whole
// process; a later change of the system font does not change them.
#include <wx/font.h>

#include <functional>

// The system's GUI font, made smaller until "Gg" is at most 13 pixels high,
// times the desktop's text scale: text scaled up by the user stays larger.
wxFont zvkGetDefaultFont();
// A Swiss font of the default font's point size, normal style and weight.
wxFont zvkGetStandardFont();
// The default font in bold.
wxFont zvkGetBoldFont();

// The point size the default font gets: from pointSize down, one point at a
// time, while heightAt (the height of the text at a size) is above maxHeight;
// it stops early when two sizes in a row measure the same height and never
// goes below 1 point.
int zvkShrinkPointSize(int pointSize, int maxHeight, const std::function<int(int pointSize)>& heightAt);

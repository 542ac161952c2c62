#pragma once
// Colour arithmetic shared by the overlays, the toolkit and the plots: each
// function works on red, green and blue alike and gives an opaque colour.
#include <wx/colour.h>

// The program's standard border and spacer between controls, in pixels.
int zvkGetBorderSize();

// percent of first over second, rounded half away from zero; above 100 gives
// first, below 0 second.
wxColour zvkBlendColours(const wxColour& first, double percent, const wxColour& second);
wxColour zvkInvertColour(const wxColour& colour);
// Moves each channel by step (-128..127). A channel that would leave 0..255
// stops at the end, or with wrap goes round, 6 further on.
wxColour zvkShiftColour(const wxColour& colour, int step, bool wrap);
// Each channel times percent / 100 in integers, at most 255.
wxColour zvkScaleColour(const wxColour& colour, int percent);
// The colour of marks drawn over a picture: blue where the picture is light
// (channel mean above 128), green where it is dark.
wxColour zvkContrastMarkColour(int red, int green, int blue);

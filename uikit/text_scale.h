#pragma once
// How much larger than standard the desktop draws text.
#include <wx/gdicmn.h>

// 1 at the standard 96 dots per inch; 1.5 where the user scaled text by 1.5
// (GDK_DPI_SCALE, Xft.dpi 144). Never less than 1.
double zvkGetTextScale();

// A window size given for standard text, grown with the text's scale.
wxSize zvkScaleForText(const wxSize& size);
// A width given for standard text (a label's, a field's), grown with the
// text's scale, so that larger text breaks no word and cuts no digit.
int zvkScaleWidthForText(int width);

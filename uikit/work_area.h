#pragma once
// The desktop's work area: the part of the screen that windows may use.
#include <wx/gdicmn.h>

wxSize zvkGetWorkAreaSize();
wxRect zvkGetWorkAreaRect();

// Lets the work area count in the toolkit's logical pixels on a scaled
// display; the program does so at start-up.
void zvkInstallDisplayScaleQuery();

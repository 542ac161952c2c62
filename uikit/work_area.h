#pragma once
// The desktop's work area: the part of the screen that windows may use.
#include <wx/gdicmn.h>

wxSize zvkGetWorkAreaSize();
wxRect zvkGetWorkAreaRect();

#pragma once
// Whether a shown window fits the scaled desktop with every control whole,
// its picture kept among the screenshots.
#include <wx/image.h>

#include <string>

class wxTopLevelWindow;
class wxWindow;

// The desktop's text scale as the test runs it: "1" or "1.5".
std::string textScale();

// Each shown label in the window is as wide as its widest word: a wrapping
// label narrower than that breaks the word in the middle.
void expectWordsWhole(wxWindow* window);

// The shown window lies on the work area with every control whole; its
// picture goes to the screenshots as scaled_<name>_<language>_text<scale>
// and is returned for pixel checks.
wxImage expectFits(wxTopLevelWindow* window, const std::string& name, const std::string& language);

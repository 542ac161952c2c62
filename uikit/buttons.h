#pragma once
// Native push buttons in the house style: the default font and a size that
// fits the label.
#include <wx/gdicmn.h>

#include <string>

class wxButton;
class wxFont;
class wxWindow;

// The label's extent plus 20 by 5 pixels, each side at least the platform's
// standard button size.
wxSize zvkGetButtonSize(const std::string& label, const wxFont& font);

wxButton* zvkCreateButton(wxWindow* parent, int id, const std::string& label,
                          const wxPoint& position = wxDefaultPosition);

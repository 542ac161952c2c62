#pragma once
// The colour chooser of the plotting dialogs: the system's colour dialog,
// fully opened, offering sixteen greys as custom colours.
#include <wx/colour.h>

#include <optional>

class wxWindow;

// What the modal hook is asked with; the start colour is the text, and an
// answer of wxID_OK with "#RRGGBB" chooses that colour.
inline constexpr const char* zvkColourDialogKind = "colour dialog";

// The chosen colour, or nothing when the user cancelled.
std::optional<wxColour> zvkChooseColour(wxWindow* parent, const wxColour& start);

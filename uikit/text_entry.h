#pragma once
// The modal one-line text entry, centred, with OK and Cancel.
#include <optional>
#include <string>

class wxWindow;

// What the modal hook is told; its request carries the title as caption and
// the text the field starts with. The hook answers 5100 with the entered
// text, or 5101.
inline constexpr const char* zvkTextEntryKind = "text entry";

// The entered text after OK (possibly empty); nothing after Cancel.
std::optional<std::string> zvkGetTextFromUser(wxWindow* parent, const std::string& message, const std::string& title,
                                              const std::string& defaultText);

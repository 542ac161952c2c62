#pragma once
// The toolkit's folder dialog behind the modal hook, which answers first
// (kind "folder dialog"; the request's text is the initial folder, the
// answer's text the folder chosen).
#include <optional>
#include <string>

class wxWindow;

inline constexpr const char* zvkFolderDialogKind = "folder dialog";

// The folder chosen, or nothing when the choice was cancelled.
std::optional<std::string> zvkChooseFolder(wxWindow* parent, const std::string& caption, const std::string& folder);

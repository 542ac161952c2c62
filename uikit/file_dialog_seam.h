#pragma once
// Files are chosen through this seam by every layer: the modal hook answers
// first (tests), else the provider, which the program's start-up makes the
// container's file dialog; without one the choice counts as cancelled.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class wxWindow;

// Style bits of the program's file dialog.
inline constexpr unsigned zvkFD_OPEN = 0x1;
inline constexpr unsigned zvkFD_SAVE = 0x2;
inline constexpr unsigned zvkFD_MULTIPLE = 0x8;
inline constexpr unsigned zvkFD_MUST_EXIST = 0x10;
// The larger layout with Create folder, Select all and the preview.
inline constexpr unsigned zvkFD_TEMPLATE = 0x40;
// The name box cannot be edited (with zvkFD_TEMPLATE).
inline constexpr unsigned zvkFD_FIXED_NAME = 0x200;
inline constexpr unsigned zvkFD_CENTRE_ON_OWNER = 0x800;
inline constexpr unsigned zvkFD_CENTRE_ON_WORK_AREA = 0x1000;
// With zvkFD_SAVE: an existing file is confirmed before the answer is OK.
inline constexpr unsigned zvkFD_OVERWRITE_PROMPT = 0x2000;

inline constexpr const char* zvkFileDialogKind = "file dialog";

struct zvkFileDialogRequest {
    wxWindow* parent = nullptr;
    std::string title;
    unsigned style = 0;
    // Description and pattern; a pattern may join several with ";".
    std::vector<std::pair<std::string, std::string>> filters;
    int filterIndex = 0;
    // Initial file (folder, name and extension) and folder; either may be empty.
    std::string path;
    std::string directory;
};

struct zvkFileDialogResult {
    // 5100 (OK) or 5101 (cancelled).
    int answer = 5101;
    std::vector<std::string> paths;
    // The folder of the choice, ending with "/"; empty when cancelled.
    std::string directory;
    int filterIndex = 0;
};

using zvkFileDialogProvider = std::function<zvkFileDialogResult(const zvkFileDialogRequest&)>;

// Installs the provider for the whole process and returns the one it
// replaces; an empty one removes it.
zvkFileDialogProvider zvkSetFileDialogProvider(zvkFileDialogProvider provider);

zvkFileDialogResult zvkRunFileDialog(const zvkFileDialogRequest& request);

// The modal hook's answer, or nothing without a hook. The request's caption
// is the title and its text the initial path; the answer's text holds the
// chosen paths, one a line. The first path's name picks the filter whose
// pattern it matches (any case), else the filter index stays.
std::optional<zvkFileDialogResult> zvkAskFileDialogHook(const zvkFileDialogRequest& request);

// Whether the file name matches one of the ";"-separated patterns, in any case.
bool zvkMatchesFilePattern(const std::string& pattern, const std::string& fileName);

/*
 * Routes a file choice through up to three stages: the modal hook, the installed provider, and a
 * plain cancelled result. The hook's text answer is turned into the same result structure a
 * provider returns, so callers need not know who answered.
 */
#include "uikit/file_dialog_seam.h"

#include "foundation/modal_hook.h"
#include "foundation/path_text.h"
#include "platform/case_fold.h"
#include "uikit/wx_string.h"

#include <wx/defs.h>
#include <wx/filefn.h>
#include <wx/tokenzr.h>

#include <filesystem>
#include <sstream>

namespace {

zvkFileDialogProvider& provider()
{
    // Built on first use, so a provider can be installed even during static initialisation.
    static zvkFileDialogProvider installed;
    return installed;
}

std::string folderOf(const std::string& path)
{
    return zvkAddTrailingBackslash(std::filesystem::path(path).parent_path().string());
}

} // namespace

zvkFileDialogProvider zvkSetFileDialogProvider(zvkFileDialogProvider installed)
{
    return std::exchange(provider(), std::move(installed));
}

zvkFileDialogResult zvkRunFileDialog(const zvkFileDialogRequest& request)
{
    if (std::optional<zvkFileDialogResult> answered = zvkAskFileDialogHook(request))
        return *answered;
    if (provider())
        return provider()(request);
    return {wxID_CANCEL, {}, {}, request.filterIndex};
}

std::optional<zvkFileDialogResult> zvkAskFileDialogHook(const zvkFileDialogRequest& request)
{
    const std::optional<zvkModalAnswer> answer = zvkAskModalHook({zvkFileDialogKind, request.title, request.path});
    if (!answer)
        return std::nullopt;
    zvkFileDialogResult result{wxID_CANCEL, {}, {}, request.filterIndex};
    // Any button other than OK cancels and keeps the requested filter index.
    if (answer->button != wxID_OK)
        return result;
    std::istringstream lines(answer->text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty())
            result.paths.push_back(line);
    }
    // OK without a path counts as cancelled; front() below needs at least one.
    if (result.paths.empty())
        return result;
    result.answer = wxID_OK;
    result.directory = folderOf(result.paths.front());
    const std::string name = std::filesystem::path(result.paths.front()).filename().string();
    // The first matching filter wins: with "*.txt" before "*", the name a.txt picks index 0.
    for (std::size_t i = 0; i < request.filters.size(); ++i) {
        if (zvkMatchesFilePattern(request.filters[i].second, name)) {
            result.filterIndex = static_cast<int>(i);
            break;
        }
    }
    return result;
}

bool zvkMatchesFilePattern(const std::string& pattern, const std::string& fileName)
{
    const wxString name = zvkToWxString(foldCase(fileName));
    wxStringTokenizer patterns(zvkToWxString(foldCase(pattern)), ";");
    while (patterns.HasMoreTokens()) {
        // Trimming both ends lets "*.bmp; *.png" match a.png; the last false lets "*" match names
        // with a leading dot.
        if (wxMatchWild(patterns.GetNextToken().Trim().Trim(false), name, false))
            return true;
    }
    return false;
}

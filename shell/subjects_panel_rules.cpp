/*
 * Computes column widths, flattens line breaks, makes a label unique and picks the files a
 * cancelled capture may remove, each function working from its arguments without shared state.
 */
#include "shell/subjects_panel_rules.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

int notNegative(int width)
{
    return std::max(0, width);
}

} // namespace

std::array<int, 6> zvkSubjectsPanelSubjectColumns(int width)
{
    // The 320 is the fixed columns' sum, 50 + 3 * 90. Width 900 gives 300 and 280 for the flexible
    // columns; width 400 gives 133 and, instead of -53, 0.
    return {50, notNegative(width / 3), 90, 90, 90, notNegative(width - width / 3 - 320)};
}

std::array<int, 6> zvkSubjectsPanelCaptureColumns(int width)
{
    return {50, notNegative(width / 5), 135, 135, 135, notNegative(width - width / 5 - 455)};
}

std::string zvkLineBreaksToBlanks(const std::string& text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF pair is dropped and its LF supplies the blank, so the pair counts
        // once.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        result += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return result;
}

std::string zvkUniqueCaptureLabel(const std::string& typed, const std::vector<std::string>& labels)
{
    std::string candidate = typed;
    for (int counter = 1; std::find(labels.begin(), labels.end(), candidate) != labels.end(); ++counter) {
        // Rebuilt from the typed label each time: with "A" and "A(1)" taken, "A" becomes "A(2)",
        // not "A(1)(2)".
        candidate = typed;
        candidate += '(';
        candidate += std::to_string(counter);
        candidate += ')';
    }
    return candidate;
}

std::vector<std::string> zvkCapturedFilesToRemove(const std::vector<std::string>& reported,
                                                  const std::vector<std::string>& folders)
{
    namespace fs = std::filesystem;
    std::vector<std::string> result;
    for (const std::string& path : reported) {
        std::error_code error;
        // A link is not followed: only the capture program's own files go.
        if (path.empty() || !fs::is_regular_file(fs::symlink_status(path, error)))
            continue;
        const fs::path parent = fs::weakly_canonical(fs::path(path).parent_path(), error);
        if (error)
            continue;
        const bool inside = std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
            std::error_code folderError;
            // Compares the folders' identity on disk, not their spelling; a folder that cannot be
            // examined does not match.
            return !folder.empty() && fs::equivalent(parent, fs::path(folder), folderError);
        });
        if (inside && std::find(result.begin(), result.end(), path) == result.end())
            result.push_back(path);
    }
    return result;
}

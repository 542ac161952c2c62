/*
 * Collects subject files by working through a stack of folders still to be read. Subfolders found
 * on the way are pushed on it, matching files go to the result, and a final sort makes the result
 * independent of the order of the walk.
 */
#include "shell/subject_file_listing.h"

#include "platform/case_fold.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

std::vector<std::string> zvkListSubjectFiles(const std::string& folder, std::size_t* unreadableFolders)
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return files;
    // Folder by folder rather than one recursive walk, so that each folder
    // that cannot be read is known and the walk goes on past it.
    std::vector<fs::path> folders{fs::path(folder)};
    while (!folders.empty()) {
        const fs::path current = std::move(folders.back());
        folders.pop_back();
        fs::directory_iterator entries(current, error);
        for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
            const fs::directory_entry& entry = *entries;
            std::error_code statusError;
            // Asked first because is_directory follows links, and a link to a parent folder would
            // make the walk endless. A link to a regular file still counts as a file.
            if (entry.is_symlink(statusError)) {
                if (!entry.is_regular_file(statusError))
                    continue;
            } else if (entry.is_directory(statusError)) {
                folders.push_back(entry.path());
                continue;
            }
            if (!entry.is_regular_file(statusError))
                continue;
            const std::string extension = entry.path().extension().string();
            if (equalsFolded(std::string_view(extension), std::string_view(".yeb")))
                files.push_back(entry.path().string());
        }
        // Files found before the error stay listed. The counter is added to, never reset, so the
        // caller sets its start.
        if (error && unreadableFolders)
            ++*unreadableFolders;
        error.clear();
    }
    std::sort(files.begin(), files.end());
    return files;
}

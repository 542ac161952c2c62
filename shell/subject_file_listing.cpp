#include "shell/subject_file_listing.h"

#include "platform/case_fold.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

std::vector<std::string> zvkListSubjectFiles(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const fs::directory_entry& entry = *walk;
        std::error_code statusError;
        if (!entry.is_regular_file(statusError))
            continue;
        const std::string extension = entry.path().extension().string();
        if (equalsFolded(std::string_view(extension), std::string_view(".yeb")))
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

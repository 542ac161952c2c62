#include "uikit/folder_creation.h"

#include "foundation/file_system.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace {

// The component exactly as spelt: no trimming, links followed.
bool isFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

bool zvkDirectoryExists(const std::string& path)
{
    return zvkIsDirectory(path);
}

bool zvkMakeDirectoryPath(const std::string& path)
{
    std::filesystem::path prefix;
    for (const std::filesystem::path& component : std::filesystem::path(path)) {
        prefix /= component;
        // A trailing "/" gives an empty last component; the root always exists.
        if (component.empty() || component == prefix.root_path())
            continue;
        // Someone else may create the folder between the test and mkdir.
        if (!isFolder(prefix) && ::mkdir(prefix.c_str(), 0777) != 0 && !isFolder(prefix))
            return false;
    }
    return true;
}

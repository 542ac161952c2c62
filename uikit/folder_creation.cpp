#include "uikit/folder_creation.h"

#include "foundation/file_system.h"

#include <cerrno>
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

bool zvkIsSingleName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\|") == std::string::npos;
}

zvkNewFolderResult zvkMakeNewFolder(const std::string& parent, const std::string& name)
{
    if (!zvkIsSingleName(name))
        return zvkNewFolderResult::IllegalName;
    const std::filesystem::path path = std::filesystem::path(parent) / name;
    // mkdir itself tells a taken name, so a file made meanwhile is no victim.
    if (::mkdir(path.c_str(), 0777) == 0)
        return zvkNewFolderResult::Made;
    return errno == EEXIST ? zvkNewFolderResult::NameTaken : zvkNewFolderResult::Failed;
}

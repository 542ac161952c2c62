/*
 * Splits with std::filesystem, then drops the extension's dot: "/a/b.tar.gz" gives "/a", "b.tar"
 * and "gz".
 */
#include "container/path_parts.h"

#include <filesystem>

void zvkSplitPathParts(const std::string& path, std::string& folder, std::string& name, std::string& extension)
{
    const std::filesystem::path split(path);
    folder = split.parent_path().string();
    name = split.stem().string();
    extension = split.extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
}

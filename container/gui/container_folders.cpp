/*
 * Works on path texts alone, without looking at the disk.
 */
#include "container/gui/container_folders.h"

#include "foundation/path_text.h"

#include <algorithm>

std::string zvkGetCommonFolder(const std::vector<std::string>& paths)
{
    if (paths.size() < 2)
        return std::string();
    std::size_t common = paths.front().size();
    for (const std::string& path : paths) {
        // The shared length can only shrink from path to path, and the four-iterator form also
        // stops at the end of a shorter path.
        const auto differ = std::mismatch(paths.front().begin(), paths.front().begin() + common, path.begin(),
                                          path.end());
        common = static_cast<std::size_t>(differ.first - paths.front().begin());
    }
    // For "C:/a/b1" and "C:/a/b2" the shared length is 6; the last separator within it is at 4,
    // which gives "C:/a/".
    const std::size_t cut = paths.front().find_last_of(":\\/", common == 0 ? 0 : common - 1);
    if (common == 0 || cut == std::string::npos)
        return std::string();
    return paths.front().substr(0, cut + 1);
}

std::string zvkGetParentFolderIfDifferent(const std::string& a, const std::string& b)
{
    const std::string first = zvkAddTrailingBackslash(a);
    if (first == zvkAddTrailingBackslash(b))
        return first;
    // The separator that ends the folder is not the parent's end.
    const std::size_t cut = first.size() > 1 ? first.find_last_of('/', first.size() - 2) : std::string::npos;
    // "/x/y" against "/x/z" gives "/x/"; a folder with no separator before its last one is
    // returned whole.
    return cut == std::string::npos ? first : first.substr(0, cut + 1);
}

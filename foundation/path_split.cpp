/*
 * Splits a path with std::filesystem; a null pointer skips its part. "/a/b.tar.gz" gives "/a",
 * "b.tar" and "gz".
 */
#include "foundation/path_split.h"

#include <filesystem>

void zvkSplitPath(const std::string& path, std::string* directory, std::string* name, std::string* extension)
{
    const std::filesystem::path split(path);
    if (directory)
        *directory = split.parent_path().string();
    if (name)
        *name = split.stem().string();
    if (extension) {
        // On an empty string substr(1) would throw.
        const std::string dotted = split.extension().string();
        *extension = dotted.empty() ? dotted : dotted.substr(1);
    }
}

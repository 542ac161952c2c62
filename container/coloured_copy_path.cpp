/*
 * Joins the folder, the colouring's name and the image's name into one path, asking the split for
 * the name alone because the copy gets its own ending.
 */
#include "container/coloured_copy_path.h"

#include "foundation/path_split.h"
#include "foundation/path_text.h"

#include <algorithm>

std::string zvkColouredCopyPath(const std::string& folder, const std::string& colouringName,
                                const std::string& imagePath)
{
    std::string colouring = colouringName;
    // Works on a copy; "red/green" becomes "red-green".
    std::replace(colouring.begin(), colouring.end(), '/', '-');
    std::string name;
    zvkSplitPath(imagePath, nullptr, &name, nullptr);
    std::string path = zvkAddTrailingBackslash(folder);
    path += colouring;
    path += " ";
    path += name;
    path += ".bmp";
    return path;
}

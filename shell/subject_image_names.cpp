/*
 * Converts image names between the stored relative form and full paths, the two functions being
 * each other's counterpart.
 */
#include "shell/subject_image_names.h"

#include "container/file_name.h"

#include <algorithm>

std::string zvkResolveSubjectImageName(const std::string& subjectFilePath, const std::string& storedName)
{
    if (subjectFilePath.empty())
        return storedName;
    std::string name = storedName;
    std::replace(name.begin(), name.end(), '\\', '/');
    zvkFileName path(name);
    // The subject file acts as a folder: "../1R.bmp" against "/data/S01.yeb" gives "/data/1R.bmp".
    path.Normalize(subjectFilePath);
    return path.GetFullPath();
}

std::string zvkMakeSubjectImageName(const std::string& subjectFilePath, const std::string& fullPath)
{
    if (subjectFilePath.empty())
        return fullPath;
    zvkFileName path(fullPath);
    path.MakeRelativeTo(subjectFilePath);
    return path.GetFullPath();
}

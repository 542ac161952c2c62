#include "foundation/path_text.h"

#include "foundation/trim.h"

std::string zvkAddTrailingBackslash(const std::string& path)
{
    std::string result = zvkTrim(path);
    // The separator test looks at the trimmed path, so "dir/ " does not end up
    // as "dir//".
    if (!result.empty() && result.back() != '/')
        result += '/';
    return result;
}

/*
 * Joins both key parts with a backslash, left out for an empty basePath, and opens the file there.
 */
#include "imaging/qzr_settings_key.h"

void zvkOpenQZRSettingsKey(zvkRegFile& file, const std::string& basePath, const std::string& subKey, int scope,
                           const std::string& section)
{
    const std::string path = basePath.empty() ? subKey : basePath + "\\" + subKey;
    file.Open("HKEY_CURRENT_USER", path, scope, section);
}

#pragma once
// Where a processing-settings record lives in the registry: its own sub-key
// below the base path of the record's owner.
#include "foundation/reg_file.h"

#include <string>

// Opens the file on the current user's key basePath\subKey (subKey alone when
// basePath is empty) with the given scope and section.
void zvkOpenQZRSettingsKey(zvkRegFile& file, const std::string& basePath, const std::string& subKey, int scope,
                           const std::string& section);

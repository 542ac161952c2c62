#pragma once
// Splitting a file path into folder, name and extension.
#include <string>

// Fills each part that is given: the folder without its trailing "/" (the
// root stays "/"), the name without its extension, and the extension without
// its dot. The extension starts at the name's last "."; a name that only
// starts with a dot (".profile") has none.
void zvkSplitPath(const std::string& path, std::string* directory, std::string* name, std::string* extension);

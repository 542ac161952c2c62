#pragma once
#include <string>

// Folder without its trailing "/" (the root stays "/"), name without
// extension, extension without its dot; the extension starts at the name's
// last dot, and a leading dot belongs to the name.
void zvkSplitPathParts(const std::string& path, std::string& folder, std::string& name, std::string& extension);

#pragma once
// The subject files below a folder, as the program loads its samples.
#include <cstddef>
#include <string>
#include <vector>

// Every "*.yeb" file (extension in any case, hidden ones too) in the folder
// and all its subfolders, sorted by path. Symbolically linked folders are not
// entered; unreadable folders are skipped, and counted when a counter is
// given; a missing folder gives none.
std::vector<std::string> zvkListSubjectFiles(const std::string& folder, std::size_t* unreadableFolders = nullptr);

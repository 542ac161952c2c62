#pragma once
// Folder texts of a container's file list.
#include <string>
#include <vector>

// The longest leading text all paths share, cut after its last ':', '\' or
// '/'; empty for fewer than two paths.
std::string zvkGetCommonFolder(const std::vector<std::string>& paths);

// Both folders get a trailing separator; equal ones give a, otherwise a's
// parent folder.
std::string zvkGetParentFolderIfDifferent(const std::string& a, const std::string& b);

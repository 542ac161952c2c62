#pragma once
// Image names inside a subject file are relative to the subject file path
// taken as a folder: an image beside S01.yeb is stored as "../1R.bmp". The
// capture program writes them with "\"; we read either separator and write
// "/". A name with a drive letter is absolute and kept as it is.
#include <string>

// The full path of a stored name; the name unchanged for an empty subject
// file path.
std::string zvkResolveSubjectImageName(const std::string& subjectFilePath, const std::string& storedName);
// The name to store for a full path: relative where it can be, else the full
// path; the path unchanged for an empty subject file path.
std::string zvkMakeSubjectImageName(const std::string& subjectFilePath, const std::string& fullPath);

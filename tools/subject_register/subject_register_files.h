#pragma once
// A practitioner's register of many subjects, written like the samples: each
// subject file holds personal data, a category and one to three captures of
// ten stills. The stills are one set shared by every subject, so that
// thousands of subjects stay small on disk.
#include <filesystem>
#include <string>
#include <vector>

// Writes count subject files in subfolders of a hundred below the folder, and
// the shared stills beside them; the paths of the subject files, sorted. The
// same count gives the same bytes on every run.
std::vector<std::string> WriteSubjectRegisterFiles(const std::filesystem::path& folder, int count);

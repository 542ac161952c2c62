#pragma once
// The sample subjects of the program: subject files with their stills and
// portraits, in English and in Russian.
#include <filesystem>

// Writes DemoData's "Eng" (six subjects, two of them in a subfolder) and
// "Rus" (three) into the folder. Nothing there is ever replaced: a file that
// exists or cannot be written is reported on the error output and the rest
// is written. The same folder gives the same bytes on every run. The number
// of files that could not be written.
int WriteDemoData(const std::filesystem::path& demoFolder);

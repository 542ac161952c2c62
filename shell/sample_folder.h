#pragma once
// The folder of the sample subjects: "DemoData" in the home directory, else
// the one installed with the program, and in it the folder of the current
// language.
#include <string>

// <base>/<label of the current language>, or <base>/Eng when the language
// has no folder there; <base> is <home>/DemoData, or the installed data's
// DemoData when the home directory has none. An empty home directory gives a
// path relative to the current folder.
std::string zvkGetSampleFolder();
// The same for a given home directory and program folder.
std::string zvkGetSampleFolder(const std::string& homeDirectory, const std::string& programFolder);

#pragma once
// The folder of the sample subjects: "DemoData" in the home directory, and in
// it the folder of the current language.
#include <string>

// <home>/DemoData/<label of the current language>, or <home>/DemoData/Eng
// when the language has no folder there. An empty home directory gives a
// path relative to the current folder.
std::string zvkGetSampleFolder();

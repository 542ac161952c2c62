#pragma once
// Testing for folders and creating a folder with every folder above it.
#include <string>

// The path exists and is a folder (a link to a folder counts).
bool zvkDirectoryExists(const std::string& path);

// Creates every missing folder of the path, the last component included, with
// mode 0777 under the umask: an absolute path from "/", a relative one from
// the current folder. True when every component is a folder at the end; false
// when one cannot be created or is something else, such as a file.
bool zvkMakeDirectoryPath(const std::string& path);

#pragma once
// Testing for folders, creating a folder with every folder above it, and
// creating one new folder under a name the user gave.
#include <string>

// The path exists and is a folder (a link to a folder counts).
bool zvkDirectoryExists(const std::string& path);

// Creates every missing folder of the path, the last component included, with
// mode 0777 under the umask: an absolute path from "/", a relative one from
// the current folder. True when every component is a folder at the end; false
// when one cannot be created or is something else, such as a file.
bool zvkMakeDirectoryPath(const std::string& path);

// Whether the name names one entry of a folder: not empty, not "." or "..",
// and without "/", nor "\\" and "|", which the folder tree refuses.
bool zvkIsSingleName(const std::string& name);

// What making a new folder came to.
enum class zvkNewFolderResult { Made, IllegalName, NameTaken, Failed };

// Makes the folder name inside the folder parent, with mode 0777 under the
// umask; a name that is no single name, or that any entry of parent has
// already, is refused and nothing is made.
zvkNewFolderResult zvkMakeNewFolder(const std::string& parent, const std::string& name);

#pragma once
// The family's sibling programs that process subjects and are installed on
// this machine, as the machine's "Components" key lists them.
#include <string>
#include <vector>

struct zvkSiblingProgram {
    std::string name; // the component's sub-key
    std::string executablePath;
};

// <home>/Bin/<executable file name>; relative to the current folder when the
// home directory is empty.
std::string zvkSiblingExecutablePath(const std::string& homeDirectory, const std::string& executableFileName);

// In the key's enumeration order, the components with ProcessSubjects set
// whose executable is an existing file.
std::vector<zvkSiblingProgram> zvkFindSiblingPrograms();

// The component's executable path as the registry names it now, whether or
// not the file exists.
std::string zvkSiblingProgramFile(const std::string& name);

#pragma once
// The program-wide database folder "DB_path", kept in the maker's common key
// of the current user, so that the family's programs share it. It is the
// default of every folder a container remembers.
#include <string>

// The value as the registry holds it now (the default when it holds none),
// even when that folder does not exist.
std::string zvkGetDBPath();
// Writes the value last read (the default when none was) to the registry.
void zvkSaveDBPathSetting();

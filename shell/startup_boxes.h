#pragma once
// The boxes the application shows around its start: the command line's
// error and usage, and the missing manual. Outside text (arguments, paths)
// is escaped before it becomes markup.
#include <string>

class zvkCommandLine;

// The parsing error, then the usage text.
void zvkShowCommandLineError(const zvkCommandLine& commandLine);
void zvkShowCommandLineUsage(const zvkCommandLine& commandLine);
void zvkShowHelpNotFound(const std::string& path);

#pragma once
// What the program sets up at start and resets at exit: the language, its
// name and short company name, its installation folder and the marker that
// tells other copies that it runs.
#include <string>

// Sets the language and the environment; a second call starts afresh.
void zvkInitProgram(int languageIndex);
// Empties the environment, resets the language and drops the marker.
void zvkShutdownProgram();

std::string zvkGetProgramName();
std::string zvkGetShortCompanyName();
// The machine's "home_directory" setting as it is stored; empty when unset.
std::string zvkGetDataDirectory();
// Whether another copy of the program was running at zvkInitProgram.
bool zvkIsAnotherInstanceRunning();

// Whether a program that holds the marker of that name runs.
bool zvkIsInstanceRunning(const std::string& name);

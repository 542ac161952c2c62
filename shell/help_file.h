#pragma once
// Where the program's manual and its installed data live, and how the
// manual's viewer is started.
#include <string>
#include <vector>

// The machine's "home_directory" as the program environment recorded it;
// when that is unset, $XDG_DATA_HOME/tamzo (default ~/.local/share/tamzo).
std::string zvkGetHomeDirectory();

// The folder of the running program.
std::string zvkGetProgramFolder();
// The data that comes with an installed program:
// <program folder>/../share/tamzo.
std::string zvkGetInstalledDataDirectory(const std::string& programFolder);

// The manual's file name for a program file name and a language label: a
// final ".exe" (any case) dropped, "Help" and the label appended, every blank
// removed, ".htb" added.
std::string zvkHelpFileName(const std::string& programFileName, const std::string& languageLabel);

// The first manual that exists of: <home>/Help, then the installed data's
// Help, each in the language and then in English. Empty when none exists.
std::string zvkFindHelpBook(const std::string& homeDirectory, const std::string& programFolder,
                            const std::string& programFileName, const std::string& languageLabel);

// The viewer program, "rostrix-help" in the folder of the running program.
std::string zvkHelpViewerPath();
// The name under which the one viewer of the program runs and is asked to
// come forward: the program's name and " help".
std::string zvkHelpViewerInstanceName();
// The argument vector that starts the viewer on the book: no command text
// and no shell, so that no character of a path can change what runs.
std::vector<std::string> zvkHelpViewerArguments(const std::string& viewerPath, const std::string& bookPath);

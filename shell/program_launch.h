#pragma once
// How the family's programs are started: an argument vector handed to the
// system as it is, never a command text and never a shell, so that no
// character of a folder or a name can change what runs.
#include <string>
#include <vector>

class wxWindow;

// The program file, the mode option when a mode is given ("calibration",
// "capture_fingers"), "request_server=" with the asking program's name, and
// "debug" in debug mode.
std::vector<std::string> zvkLaunchArguments(const std::string& programFile, const std::string& mode,
                                            const std::string& requestingProgram, bool debug);

// The vector as the family writes its launch lines, for the logbook: every
// option after a blank, the requesting program's name in double quotes.
std::string zvkLaunchText(const std::vector<std::string>& arguments);

// Starts the program without waiting for it; false when it could not be
// started, its file being no program this user may run included.
bool zvkStartProgram(const std::vector<std::string>& arguments);

// Starts the program as zvkStartProgram does; when it is not started, a
// message box names the program and the file looked for: not installed when
// there is no such file, not startable otherwise.
bool zvkLaunchProgram(wxWindow* parent, const std::string& programName, const std::vector<std::string>& arguments);

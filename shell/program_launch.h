#pragma once
// How the family's programs are started: an argument vector handed to the
// system as it is, never a command text and never a shell, so that no
// character of a folder or a name can change what runs.
#include <string>
#include <vector>

// The program file, the mode option when a mode is given ("calibration",
// "capture_fingers"), "request_server=" with the asking program's name, and
// "debug" in debug mode.
std::vector<std::string> zvkLaunchArguments(const std::string& programFile, const std::string& mode,
                                            const std::string& requestingProgram, bool debug);

// The vector as the family writes its launch lines, for the logbook: every
// option after a blank, the requesting program's name in double quotes.
std::string zvkLaunchText(const std::vector<std::string>& arguments);

// Starts the program without waiting for it; false when it could not be
// started.
bool zvkStartProgram(const std::vector<std::string>& arguments);

/*
 * Checks how a launch's argument list is built, how it reads as one line of text, and which lists
 * are refused. The first test passes the list from zvkLaunchArguments on to zvkLaunchText.
 */
#include "shell/program_launch.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using Arguments = std::vector<std::string>;

TEST(ProgramLaunch, ArgumentsAndTheirTextForm)
{
    struct Case {
        std::string mode;
        bool debug;
        Arguments arguments;
        std::string text;
    };
    const std::string file = "/opt/my home/Bin/snap mere";
    // The server's name is bare in the list and quoted only in the text. The blanks in the file's
    // path neither split it nor bring quotes. An empty mode leaves out the mode argument
    // altogether.
    const std::vector<Case> cases = {
        {"calibration",
         false,
         {file, "mode=calibration", "request_server=Rostrix"},
         file + " mode=calibration request_server=\"Rostrix\""},
        {"calibration",
         true,
         {file, "mode=calibration", "request_server=Rostrix", "debug"},
         file + " mode=calibration request_server=\"Rostrix\" debug"},
        {"capture_fingers",
         false,
         {file, "mode=capture_fingers", "request_server=Rostrix"},
         file + " mode=capture_fingers request_server=\"Rostrix\""},
        {"", true, {file, "request_server=Rostrix", "debug"}, file + " request_server=\"Rostrix\" debug"},
    };
    for (const Case& entry : cases) {
        const Arguments arguments = zvkLaunchArguments(file, entry.mode, "Rostrix", entry.debug);
        EXPECT_EQ(arguments, entry.arguments) << entry.text;
        EXPECT_EQ(zvkLaunchText(arguments), entry.text);
    }
}

TEST(ProgramLaunch, OnlyAFileThatCanRunIsStarted)
{
    // The system would report a start of each of these as a success; the
    // GUI tests start real programs.
    TempDir folder;
    const std::filesystem::path text = folder / "notes.txt";
    std::ofstream(text) << "not a program\n";
    std::filesystem::create_directories(folder / "Bin");
    // A folder normally carries execute permission, so looking at that permission alone would let
    // "Bin" through; the text file is created without it.
    const std::vector<Arguments> refused = {{},
                                            {(folder / "missing").string()},
                                            {text.string()},
                                            {(folder / "Bin").string()},
                                            {"Bin/"}};
    // The empty list has no first element, so the message must not index it.
    for (const Arguments& arguments : refused)
        EXPECT_FALSE(zvkStartProgram(arguments)) << (arguments.empty() ? "" : arguments[0]);
}

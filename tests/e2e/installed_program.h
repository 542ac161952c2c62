#pragma once
// The program as a user has it: installed with its samples and help books
// (the build installs it under <build>/e2e_installed), started from its
// installed file on a desktop of the test's own, with a home, settings,
// runtime and data folders that nothing else uses.
#include "tests/e2e/desktop.h"
#include "tests/shell_gui/program_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class InstalledProgramTest : public testing::Test {
protected:
    void SetUp() override;

    static std::filesystem::path prefix();
    // The installed English samples.
    static std::filesystem::path samples();

    // Starts the installed program with the arguments.
    std::unique_ptr<Program> start(const std::vector<std::string>& arguments = {}) const;
    // Starts the program and waits for its main window, shown and ready for
    // a second copy; fails the test when it does not come.
    void startAndWait();

    // Clicks the label that the window shows, once it shows it; false when
    // it never does.
    bool clickText(Window window, const std::string& text, bool right = false) const;
    // The shown window of the program with the title, once it comes.
    std::optional<Window> waitForProgramWindow(const std::string& title) const;

    // A still of the main window, written as <build>/screenshots/<name>.png.
    wxImage shot(const std::string& name) const;

    TempDir home;
    TempDir runtime;
    TempDir data;
    TempDir registry;
    // Files the test makes for the program to read and write.
    TempDir files;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<Program> program;
    Window mainWindow = 0;
};

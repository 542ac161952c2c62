#pragma once
// The load page of the installed program as a user works it: reading its
// status line and its list, and the windows its commands open over it.
#include "tests/e2e/installed_program.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class LoadPageUserTest : public InstalledProgramTest {
protected:
    // The number that the list writes before its row.
    static std::string rowNumber(std::size_t row);
    // The name of the subject that the subject file holds.
    static std::string subjectNameIn(const std::string& path);

    // Waits until the window shows the text; false when it never does.
    bool waitForText(Window window, const std::string& text) const;
    // Waits until a window of the program with the title comes over the
    // main window, which may bear the same title (the message boxes do).
    std::optional<Window> waitForDialog(const std::string& title) const;
    // Types the text into the window, once it has the keyboard, and
    // presses Return.
    void enter(Window window, const std::string& text) const;
    // Clicks the name box of the program's file dialog, which stands left of
    // its Open button, and enters the path there.
    void enterFileName(Window fileDialog, const std::string& path) const;
};

/*
 * Reads the screen and types as a user would, polling fresh stills or the window list until
 * userPatience runs out. A window found by waitForDialog is what enter and enterFileName then type
 * into. Call startAndWait first, since the dialog search uses program and mainWindow.
 */
#include "tests/e2e/load_page_user.h"

#include "foundation/frame.h"
#include "tests/e2e/screen_text.h"
#include "tests/support/gui_test.h"

#include <wx/defs.h>

std::string LoadPageUserTest::rowNumber(std::size_t row)
{
    return std::to_string(row) + ".";
}

std::string LoadPageUserTest::subjectNameIn(const std::string& path)
{
    zvkFrame subject("Frame");
    // A file that fails to load gives an empty name, not a failure.
    return subject.LoadFromFile(path, 1) ? subject.GetString("Name", "") : std::string();
}

bool LoadPageUserTest::waitForText(Window window, const std::string& text) const
{
    return WaitFor([&] { return findText(desktop->grabSettled(window), text).has_value(); }, userPatience);
}

std::optional<Window> LoadPageUserTest::waitForDialog(const std::string& title) const
{
    std::optional<Window> found;
    WaitFor(
        [&] {
            // With several matches the last one listed wins, as the loop doesn't stop.
            for (const Window window : desktop->windows())
                if (window != mainWindow && desktop->processOf(window) == program->pid() && desktop->isShown(window) &&
                    desktop->titleOf(window) == title)
                    found = window;
            return found.has_value();
        },
        userPatience);
    return found;
}

void LoadPageUserTest::enter(Window window, const std::string& text) const
{
    // A failed assertion leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(desktop->waitForFocus(window));
    desktop->type(text);
    desktop->press(WXK_RETURN);
}

void LoadPageUserTest::enterFileName(Window fileDialog, const std::string& path) const
{
    std::optional<wxPoint> openButton;
    ASSERT_TRUE(WaitFor(
        [&] {
            openButton = findText(desktop->grabSettled(fileDialog), "Open...");
            return openButton.has_value();
        },
        userPatience));
    // A dialog 600 pixels wide is clicked at x 150, level with the button's label.
    desktop->click(fileDialog, wxPoint(desktop->rectOf(fileDialog).width / 4, openButton->y));
    enter(fileDialog, path);
}

// The help viewer that F1 starts beside the program.
#include "tests/e2e/installed_program.h"
#include "tests/shell_gui/other_programs.h"
#include "tests/support/gui_test.h"

#include <wx/defs.h>

#include <algorithm>

namespace {

using HelpViewer = InstalledProgramTest;

} // namespace

TEST_F(HelpViewer, F1OpensOneViewerAndQuittingTheProgramClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(startAndWait());
    const std::filesystem::path viewerFile = prefix() / "bin/rostrix-help";
    const auto viewersOfTheProgram = [&] {
        std::vector<pid_t> viewers;
        for (const auto& [pid, arguments] : processesOf(viewerFile))
            if (parentOf(pid) == program->pid())
                viewers.push_back(pid);
        return viewers;
    };

    // F1 twice: the second viewer started hands over to the first and
    // ends, leaving one.
    ASSERT_TRUE(desktop->waitForFocus(mainWindow));
    desktop->press(WXK_F1);
    desktop->press(WXK_F1);
    std::optional<Window> viewerWindow;
    std::vector<pid_t> viewers;
    ASSERT_TRUE(WaitFor(
        [&] {
            viewers = viewersOfTheProgram();
            viewerWindow = viewers.size() == 1 ? desktop->waitForWindow(viewers.front(), "", 200, 0) : std::nullopt;
            return viewerWindow.has_value();
        },
        userPatience));
    SaveScreenshot(desktop->grabSettled(*viewerWindow), "e2e_help_viewer");
    EXPECT_TRUE(WaitFor([&] { return viewersOfTheProgram() == viewers; }, userPatience));

    // Back in the main window (a click on a title of the page), the window
    // manager's close key ends the program.
    ASSERT_TRUE(clickText(mainWindow, "Photo"));
    ASSERT_TRUE(WaitFor([&] { return desktop->isInFront(mainWindow); }, userPatience));
    desktop->press(WXK_F4, wxMOD_ALT);
    EXPECT_TRUE(program->endsWithin(userPatience));
    EXPECT_TRUE(desktop->waitUntilGone(*viewerWindow));
    EXPECT_TRUE(WaitFor(
        [&] {
            const auto running = processesOf(viewerFile);
            return std::none_of(running.begin(), running.end(),
                                [&](const auto& found) { return found.first == viewers.front(); });
        },
        userPatience));
}

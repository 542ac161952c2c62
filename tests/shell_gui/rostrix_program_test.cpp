// The program itself, as a process of its own.
#include "foundation/program_environment.h"
#include "shell/instance_activation.h"
#include "tests/shell_gui/other_programs.h"
#include "tests/shell_gui/program_runner.h"
#include "tests/support/gui_test.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string program = std::string(ROSTRIX_BINARY_DIR) + "/rostrix";

class RostrixProgram : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        setenv("XDG_DATA_HOME", data.path().c_str(), 1);
        // GTK and D-Bus keep caches they never free; the sanitized program
        // would report them as it ends.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    }

    // The running copy listens once its window is up.
    static bool listening()
    {
        const auto socket = zvkActivationSocketPath("Rostrix");
        return zvkIsInstanceRunning("Rostrix") && socket && std::filesystem::exists(*socket);
    }

    // The program's main window once the program listens; none when it
    // does not come.
    std::optional<XWindowInfo> mainWindowOf(const Program& running) const
    {
        std::optional<XWindowInfo> window;
        WaitFor(
            [&] {
                window = findTopLevel(display.get(), running.pid());
                return window && listening();
            },
            60000);
        return window && listening() ? window : std::nullopt;
    }

    TempDir runtime;
    TempDir data;
    std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
};

// A key pressed in another program's window, as a user would after
// clicking into it.
void pressIn(Display* display, Window window, int key)
{
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    wxUIActionSimulator().Char(key);
}

} // namespace

TEST_F(RostrixProgram, ASecondCopyEndsAndTheFirstRunsOn)
{
    Program first({program});
    ASSERT_TRUE(WaitFor(listening, 60000));

    Program second({program});
    EXPECT_TRUE(second.endsWithin(20000));
    EXPECT_FALSE(first.endsWithin(500));
    first.kill(SIGKILL);
}

TEST_F(RostrixProgram, ASecondStartShowsTheIconizedWindowAgainOnTop)
{
    ASSERT_TRUE(display);
    Program first({program});
    const std::optional<XWindowInfo> window = mainWindowOf(first);
    ASSERT_TRUE(window);
    char* title = nullptr;
    ASSERT_TRUE(XFetchName(display.get(), window->window, &title));
    EXPECT_STREQ(title, "Rostrix");
    XFree(title);

    // Another window over it, and the main window iconized as a window
    // manager does it: taken off the screen.
    const Window cover = XCreateSimpleWindow(display.get(), DefaultRootWindow(display.get()), 0, 0, 1024, 768, 0, 0, 0);
    XMapRaised(display.get(), cover);
    XUnmapWindow(display.get(), window->window);
    XSync(display.get(), False);
    ASSERT_TRUE(WaitFor([&] { return !isViewable(display.get(), window->window); }));

    Program second({program});
    EXPECT_TRUE(second.endsWithin(20000));
    EXPECT_TRUE(WaitFor(
        [&] { return isViewable(display.get(), window->window) && isAbove(display.get(), window->window, cover); },
        10000));
    XDestroyWindow(display.get(), cover);
    first.kill(SIGKILL);
}

TEST_F(RostrixProgram, F1OpensOneViewerThatComesForwardAndEndsWithTheProgram)
{
    const std::filesystem::path help = data / "tamzo" / "Help";
    std::filesystem::create_directories(help);
    std::filesystem::copy_file(std::filesystem::path(ROSTRIX_BINARY_DIR) / "share/tamzo/Help/rostrixHelpEng.htb",
                               help / "rostrixHelpEng.htb");
    const std::filesystem::path viewer = std::filesystem::path(ROSTRIX_BINARY_DIR) / "rostrix-help";
    ASSERT_TRUE(display);
    Program rostrix({program});
    const std::optional<XWindowInfo> mainWindow = mainWindowOf(rostrix);
    ASSERT_TRUE(mainWindow);

    // Other tests may run viewers at the same time: only this program's count.
    const auto viewersOfTheProgram = [&] {
        std::vector<pid_t> children;
        for (const auto& [pid, arguments] : processesOf(viewer))
            if (parentOf(pid) == rostrix.pid())
                children.push_back(pid);
        return children;
    };
    pressIn(display.get(), mainWindow->window, WXK_F1);
    std::optional<XWindowInfo> helpWindow;
    pid_t viewerPid = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            const std::vector<pid_t> viewers = viewersOfTheProgram();
            if (viewers.size() == 1) {
                viewerPid = viewers.front();
                helpWindow = findTopLevel(display.get(), viewerPid, 200);
            }
            return helpWindow.has_value();
        },
        30000));

    // F1 again, with the viewer out of sight: the same viewer comes forward.
    const Window cover = XCreateSimpleWindow(display.get(), DefaultRootWindow(display.get()), 0, 0, 1024, 768, 0, 0, 0);
    XMapRaised(display.get(), cover);
    pressIn(display.get(), mainWindow->window, WXK_F1);
    EXPECT_TRUE(WaitFor([&] { return isAbove(display.get(), helpWindow->window, mainWindow->window); }, 10000));
    EXPECT_TRUE(isAbove(display.get(), helpWindow->window, cover));
    // A viewer started while the first was still setting up hands over to it
    // and ends: in the end the first is the only one.
    EXPECT_TRUE(WaitFor([&] { return viewersOfTheProgram() == std::vector<pid_t>{viewerPid}; }, 10000));
    XDestroyWindow(display.get(), cover);

    rostrix.kill(SIGKILL);
    EXPECT_TRUE(WaitFor(
        [&] {
            const auto viewers = processesOf(viewer);
            return std::none_of(viewers.begin(), viewers.end(),
                                [&](const auto& found) { return found.first == viewerPid; });
        },
        10000));
}

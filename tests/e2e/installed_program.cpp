#include "tests/e2e/installed_program.h"

#include "shell/instance_activation.h"
#include "tests/e2e/screen_text.h"
#include "tests/support/gui_test.h"

#include <cstdlib>

namespace fs = std::filesystem;

void InstalledProgramTest::SetUp()
{
    // A user who never ran the program, in English.
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("ROSTRIX_REGISTRY_DIR", registry.path().c_str(), 1);
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    setenv("LANG", "en_US.UTF-8", 1);
    // GTK and D-Bus keep caches they never free; the sanitized program would
    // report them as it ends. Any other fault still stops it with a report.
    setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
    desktop = std::make_unique<Desktop>();
    ASSERT_TRUE(desktop->display());
    ASSERT_TRUE(desktop->hasWindowManager());
}

fs::path InstalledProgramTest::prefix()
{
    return fs::path(ROSTRIX_BINARY_DIR) / "e2e_installed";
}

fs::path InstalledProgramTest::samples()
{
    return prefix() / "share/tamzo/DemoData/Eng";
}

std::unique_ptr<Program> InstalledProgramTest::start(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> command{(prefix() / "bin/rostrix").string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<Program>(command);
}

void InstalledProgramTest::startAndWait()
{
    program = start();
    // The splash comes first; the main window is the large one.
    const std::optional<Window> found = desktop->waitForWindow(program->pid(), "Rostrix", 500);
    ASSERT_TRUE(found) << "no main window";
    mainWindow = *found;
    // The splash goes once the samples are listed.
    ASSERT_TRUE(WaitFor(
        [this] {
            if (desktop->popupOf(program->pid()))
                return false;
            for (const Window window : desktop->windows())
                if (window != mainWindow && desktop->processOf(window) == program->pid() && desktop->isShown(window))
                    return false;
            return true;
        },
        userPatience));
    // The running copy listens for a second one once its window is up.
    ASSERT_TRUE(WaitFor(
        [] {
            const std::optional<fs::path> socket = zvkActivationSocketPath("Rostrix");
            return socket && fs::exists(*socket);
        },
        userPatience));
}

bool InstalledProgramTest::clickText(Window window, const std::string& text, bool right) const
{
    std::optional<wxPoint> place;
    WaitFor(
        [&] {
            place = findText(desktop->grabSettled(window), text);
            return place.has_value();
        },
        userPatience);
    if (!place)
        return false;
    desktop->click(window, *place, right);
    return true;
}

std::optional<Window> InstalledProgramTest::waitForProgramWindow(const std::string& title) const
{
    return desktop->waitForWindow(program->pid(), title);
}

wxImage InstalledProgramTest::shot(const std::string& name) const
{
    const wxImage picture = desktop->grabSettled(mainWindow);
    SaveScreenshot(picture, name);
    return picture;
}

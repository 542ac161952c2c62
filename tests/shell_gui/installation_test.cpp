// The whole build installed into a temporary prefix, and the installed
// program started as its desktop entry starts it.
#include "tests/shell_gui/other_programs.h"
#include "tests/shell_gui/program_runner.h"
#include "tests/support/gui_test.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/inotify.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// How long a failed start is waited for: the sanitized program and its
// viewer start slowly while other tests keep the machine busy.
constexpr int startDeadline = 120000;

// The exit code of a command run through the shell, its output thrown away.
int run(const std::vector<std::string>& words)
{
    std::string command;
    for (const std::string& word : words) {
        command += "'";
        command += word;
        command += "' ";
    }
    command += ">/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Installs the build into a fresh prefix.
class Installation {
public:
    Installation()
    {
        m_ok = run({ROSTRIX_CMAKE_COMMAND, "--install", ROSTRIX_BINARY_DIR, "--prefix", prefix().string()}) == 0;
    }
    bool ok() const { return m_ok; }
    fs::path prefix() const { return fs::canonical(m_root.path()) / "prefix"; }

private:
    TempDir m_root;
    bool m_ok = false;
};

std::string fileText(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The value of a key of the desktop entry's main group.
std::string desktopValue(const fs::path& entry, const std::string& key)
{
    std::istringstream lines(fileText(entry));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    return {};
}

} // namespace

TEST(Installation, PutsTheProgramItsDataTheDesktopEntryAndTheIconsInPlace)
{
    Installation installation;
    ASSERT_TRUE(installation.ok());
    const fs::path prefix = installation.prefix();
    for (const char* file : {"bin/rostrix", "bin/rostrix-help", "share/tamzo/Help/rostrixHelpEng.htb",
                             "share/tamzo/Help/rostrixHelpRus.htb", "share/tamzo/DemoData/Eng/Anna Berg.yeb",
                             "share/tamzo/DemoData/Rus/Ирина Петрова.yeb", "share/applications/rostrix.desktop",
                             "share/doc/rostrix/README.md"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    for (const char* program : {"bin/rostrix", "bin/rostrix-help"})
        EXPECT_NE(fs::status(prefix / program).permissions() & fs::perms::owner_exec, fs::perms::none) << program;

    const fs::path entry = prefix / "share/applications/rostrix.desktop";
    EXPECT_EQ(run({"desktop-file-validate", entry.string()}), 0);
    EXPECT_EQ(desktopValue(entry, "Exec"), "rostrix");
    EXPECT_EQ(desktopValue(entry, "Icon"), "rostrix");

    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        std::string size = std::to_string(side);
        size += 'x';
        size += std::to_string(side);
        const fs::path icon = prefix / "share/icons/hicolor" / size / "apps/rostrix.png";
        wxImage image;
        ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(icon.string()), wxBITMAP_TYPE_PNG)) << icon;
        EXPECT_EQ(image.GetSize(), wxSize(side, side)) << icon;
        ASSERT_TRUE(image.HasAlpha()) << icon;
        // A disc: opaque in the middle, clear in the corners.
        EXPECT_EQ(image.GetAlpha(side / 2, side / 2), 255) << icon;
        EXPECT_EQ(image.GetAlpha(0, 0), 0) << icon;
        if (side == 48 || side == 256) {
            wxImage shown(side, side);
            shown.SetRGB(wxRect(0, 0, side, side), 255, 255, 255);
            shown.Paste(image, 0, 0, wxIMAGE_ALPHA_BLEND_COMPOSE);
            const fs::path shots = fs::path(ROSTRIX_BINARY_DIR) / "screenshots";
            fs::create_directories(shots);
            std::string name = "icon_";
            name += std::to_string(side);
            name += ".png";
            shown.SaveFile(wxString::FromUTF8((shots / name).string()), wxBITMAP_TYPE_PNG);
        }
    }
}

TEST(Installation, TheInstalledProgramListsItsSamplesOpensItsBookAndNamesItsWindowClass)
{
    Installation installation;
    ASSERT_TRUE(installation.ok());
    const fs::path prefix = installation.prefix();
    const fs::path samples = prefix / "share/tamzo/DemoData/Eng";

    // Which sample files the program opens, seen from outside.
    const int watcher = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watcher, 0);
    inotify_add_watch(watcher, samples.c_str(), IN_OPEN);
    inotify_add_watch(watcher, (samples / "Clinic").c_str(), IN_OPEN);

    // An empty home, registry and data folder, as for a user who never ran it.
    TempDir home;
    TempDir runtime;
    TempDir registry;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    setenv("ROSTRIX_REGISTRY_DIR", registry.path().c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    setenv("LANG", "en_US.UTF-8", 1);
    // GTK and D-Bus keep caches they never free; the sanitized program would
    // report them as it ends.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);

    Program program({(prefix / "bin/rostrix").string()});
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(display);
    std::optional<XWindowInfo> window;
    ASSERT_TRUE(WaitFor(
        [&] {
            window = findTopLevel(display.get(), program.pid());
            return window.has_value();
        },
        startDeadline));

    std::set<std::string> opened;
    alignas(inotify_event) char events[4096];
    for (ssize_t length; (length = read(watcher, events, sizeof(events))) > 0;) {
        for (char* at = events; at < events + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0)
                opened.insert(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watcher);
    const std::set<std::string> expected = {"Anna Berg.yeb",   "David Clarke.yeb", "Elena Fischer.yeb",
                                            "George Hall.yeb", "Irene Jones.yeb",  "Karl Lund.yeb"};
    std::set<std::string> subjects;
    for (const std::string& name : opened)
        if (fs::path(name).extension() == ".yeb")
            subjects.insert(name);
    EXPECT_EQ(subjects, expected);

    const fs::path entry = prefix / "share/applications/rostrix.desktop";
    EXPECT_EQ(window->resClass, desktopValue(entry, "StartupWMClass"));
    // The picture of the help books: the first subject shown.
    wxUIActionSimulator mouse;
    mouse.MouseMove(640, 89);
    mouse.MouseClick();
    saveWindowShot(display.get(), window->window, "installed_program");

    // F1 in the program's window starts the installed viewer on the installed
    // English book.
    XRaiseWindow(display.get(), window->window);
    XSetInputFocus(display.get(), window->window, RevertToParent, CurrentTime);
    XSync(display.get(), False);
    wxUIActionSimulator().Char(WXK_F1);
    const fs::path viewer = prefix / "bin/rostrix-help";
    const std::vector<std::string> expectedArguments = {viewer.string(),
                                                        (prefix / "share/tamzo/Help/rostrixHelpEng.htb").string()};
    std::vector<std::pair<pid_t, std::vector<std::string>>> viewers;
    EXPECT_TRUE(WaitFor(
        [&] {
            // A process caught inside its exec already names the viewer but
            // has no arguments yet.
            viewers = processesOf(viewer);
            return !viewers.empty() && !viewers.front().second.empty();
        },
        startDeadline));
    for (const auto& [pid, arguments] : viewers) {
        EXPECT_EQ(arguments, expectedArguments);
        kill(pid, SIGKILL);
    }
    program.kill(SIGKILL);
}

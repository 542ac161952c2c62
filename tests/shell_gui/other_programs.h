#pragma once
// Other programs seen from a test: their processes, and their top-level
// windows on the test's X server.
#include <wx/image.h>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Xlib's names, without its macros (None, Bool, Status) in every test that
// includes this.
typedef struct _XDisplay Display;
using Window = unsigned long;

// The argument vectors of the running processes whose program is the file.
std::vector<std::pair<pid_t, std::vector<std::string>>> processesOf(const std::filesystem::path& program);
// The process that started the process, as long as it is there (ended but
// not yet collected counts); -1 when it is not.
pid_t parentOf(pid_t pid);
// The processes that the process started and that are still there.
std::vector<pid_t> childrenOf(pid_t parent);

// A shown top-level X window of a process, and its class hint.
struct XWindowInfo {
    Window window = 0;
    std::string resName;
    std::string resClass;
};

// The process's shown top-level window at least minimumWidth wide (the
// splash shows first; the main window is the large one).
std::optional<XWindowInfo> findTopLevel(Display* display, pid_t pid, int minimumWidth = 500);

// What the X server shows of a window now; empty when it cannot be read.
wxImage grabWindow(Display* display, Window window);

// Whether the window is mapped and shown.
bool isViewable(Display* display, Window window);
// Whether the first window lies above the second among the screen's
// top-level windows.
bool isAbove(Display* display, Window upper, Window lower);

// What the X server shows of another program's window, once it has drawn,
// as <build>/screenshots/<name>.png.
void saveWindowShot(Display* display, Window window, const std::string& name);

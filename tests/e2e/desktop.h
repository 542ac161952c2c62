#pragma once
// The test's X server as a user's desktop: a window manager, the windows it
// manages with their titles, and the keyboard and the mouse of a user, whose
// events come through the X server as a real keyboard's and mouse's do.
#include "tests/shell_gui/program_runner.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

typedef struct _XDisplay Display;
using Window = unsigned long;

// How long a window, a dialog or a file may take to come: the sanitized
// program starts and draws slowly while other tests keep the machine busy.
// Only a failing wait lasts that long.
inline constexpr int userPatience = 120000;

class Desktop {
public:
    // Starts the window manager on the display of the test.
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    Display* display() const { return m_display.get(); }
    bool hasWindowManager() const { return m_windowManagerReady; }

    // The windows the window manager manages, from the bottom of the stack
    // to its top.
    std::vector<Window> windows() const;
    std::string titleOf(Window window) const;
    pid_t processOf(Window window) const;
    bool isShown(Window window) const;
    // Whether the window is the active one and above every other shown
    // managed window.
    bool isInFront(Window window) const;
    // The window's client area on the screen.
    wxRect rectOf(Window window) const;

    // The first shown window of the process whose title is the title (any
    // title when empty) and which is at least that wide; waits for it.
    std::optional<Window> waitForWindow(pid_t process, const std::string& title, int minimumWidth = 0,
                                        int milliseconds = userPatience) const;
    // The process's shown popup (a menu), which no window manager manages;
    // the top one when there are several.
    std::optional<Window> popupOf(pid_t process) const;
    // All the process's shown popups (a menu and a tooltip beside it), from
    // the bottom to the top.
    std::vector<Window> popupsOf(pid_t process) const;
    // Waits until the window has the keyboard focus, so that keys typed
    // next reach it.
    bool waitForFocus(Window window) const;
    // Waits until the window is gone from the screen.
    bool waitUntilGone(Window window) const;

    // What the screen shows of the window now.
    wxImage grab(Window window) const;
    // Waits until the window shows the same picture twice in a row, and
    // returns it: the window has done its drawing.
    wxImage grabSettled(Window window) const;

    // A left or right click at a point of the window's client area.
    void click(Window window, const wxPoint& point, bool right = false) const;
    // Types the text, with Shift where the keyboard needs it.
    void type(const std::string& text) const;
    // A key (wx key code) with modifiers (wxMOD_*).
    void press(int key, int modifiers = 0) const;

private:
    std::unique_ptr<Display, int (*)(Display*)> m_display;
    std::unique_ptr<Program> m_windowManager;
    bool m_windowManagerReady = false;
};

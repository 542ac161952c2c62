/*
 * Puts a user's desktop on the test's X server by starting a window manager, reading window state
 * from X properties and sending keys and clicks. The constructor opens the display and waits for
 * the window manager, on whose root window properties the window list, the stacking order and the
 * active window depend. Queries read the server afresh, so a window that closes meanwhile yields
 * an empty or negative result. The waiting methods poll those queries. Clicks take points within a
 * window and turn them into screen positions, while keys go to whatever has the focus, so callers
 * wait for the focus before typing.
 */
#include "tests/e2e/desktop.h"

#include "tests/shell_gui/other_programs.h"
#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace {

// A property of 32-bit items (windows, cardinals) as a list.
std::vector<unsigned long> listProperty(Display* display, Window window, const char* name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    std::vector<unsigned long> list;
    // Xlib hands over 32-bit items as an array of longs, whatever the size of a long, hence the
    // cast below. A missing property or one of another type gives an empty list.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actualType,
                           &format, &items, &left, &value) == Success &&
        value) {
        if (format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(value);
            list.assign(longs, longs + items);
        }
        // Xlib allocates the value even when it holds no items, so it is freed whatever the
        // format.
        XFree(value);
    }
    return list;
}

// The same read for 8-bit items. The length comes from the item count, and the limit of 4096
// counts 32-bit units, so text beyond 16384 bytes is cut off.
std::string textProperty(Display* display, Window window, const char* name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actualType,
                           &format, &items, &left, &value) == Success &&
        value) {
        if (format == 8)
            text.assign(reinterpret_cast<const char*>(value), items);
        XFree(value);
    }
    return text;
}

// A point of the window's client area on the screen.
wxPoint onScreen(const Desktop& desktop, Window window, const wxPoint& point)
{
    // With the client area at (200, 150), the point (10, 40) becomes (210, 190) on the screen.
    return desktop.rectOf(window).GetPosition() + point;
}

} // namespace

Desktop::Desktop() : m_display(XOpenDisplay(nullptr), XCloseDisplay)
{
    if (!m_display)
        return;
    // Openbox without a session manager reads its configuration from the
    // test's own configuration folder, which has none: the defaults.
    m_windowManager = std::make_unique<Program>(std::vector<std::string>{"/usr/bin/openbox", "--sm-disable"});
    // A window manager that follows the EWMH standard sets this root property once it runs; before
    // that, the window list cannot be relied on.
    m_windowManagerReady = WaitFor(
        [this] {
            const Window root = DefaultRootWindow(m_display.get());
            return !listProperty(m_display.get(), root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
        },
        userPatience);
}

Desktop::~Desktop()
{
    if (m_windowManager)
        m_windowManager->kill(SIGTERM);
}

std::vector<Window> Desktop::windows() const
{
    return listProperty(display(), DefaultRootWindow(display()), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

std::string Desktop::titleOf(Window window) const
{
    return textProperty(display(), window, "_NET_WM_NAME", XInternAtom(display(), "UTF8_STRING", False));
}

pid_t Desktop::processOf(Window window) const
{
    const std::vector<unsigned long> pid = listProperty(display(), window, "_NET_WM_PID", XA_CARDINAL);
    // No process has the id -1, so a window that doesn't tell its process matches none.
    return pid.size() == 1 ? static_cast<pid_t>(pid.front()) : -1;
}

bool Desktop::isShown(Window window) const
{
    return isViewable(display(), window);
}

bool Desktop::isInFront(Window window) const
{
    const std::vector<unsigned long> active = listProperty(display(), DefaultRootWindow(display()),
                                                           "_NET_ACTIVE_WINDOW", XA_WINDOW);
    if (active.size() != 1 || active.front() != window || !isShown(window))
        return false;
    // Minimized windows stay in the managed list, so they are dropped before the top is compared:
    // with A, B and a hidden C from bottom to top, B counts as the front one.
    std::vector<Window> stack = windows();
    stack.erase(std::remove_if(stack.begin(), stack.end(), [this](Window each) { return !isShown(each); }),
                stack.end());
    return !stack.empty() && stack.back() == window;
}

wxRect Desktop::rectOf(Window window) const
{
    XWindowAttributes attributes;
    Window child = 0;
    int x = 0;
    int y = 0;
    // The window manager may put the window inside a frame, which makes the position in its
    // attributes relative to that frame. Translating its own origin to the root gives the place on
    // the screen.
    if (!XGetWindowAttributes(display(), window, &attributes) ||
        !XTranslateCoordinates(display(), window, DefaultRootWindow(display()), 0, 0, &x, &y, &child))
        return {};
    return {x, y, attributes.width, attributes.height};
}

std::optional<Window> Desktop::waitForWindow(pid_t process, const std::string& title, int minimumWidth,
                                             int milliseconds) const
{
    std::optional<Window> found;
    WaitFor(
        [&] {
            // The list runs from bottom to top and a later match replaces an earlier one, so the
            // topmost of several matches is returned.
            for (const Window window : windows())
                if (processOf(window) == process && isShown(window) && (title.empty() || titleOf(window) == title) &&
                    rectOf(window).width >= minimumWidth)
                    found = window;
            return found.has_value();
        },
        milliseconds);
    return found;
}

std::optional<Window> Desktop::popupOf(pid_t process) const
{
    const std::vector<Window> popups = popupsOf(process);
    return popups.empty() ? std::nullopt : std::optional<Window>(popups.back());
}

std::vector<Window> Desktop::popupsOf(pid_t process) const
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display(), DefaultRootWindow(display()), &root, &parent, &children, &count))
        return {};
    std::vector<Window> found;
    for (unsigned index = 0; index < count; ++index) {
        XWindowAttributes attributes;
        // Menus and tooltips set override_redirect to bypass the window manager, so they are
        // looked for among the root's direct children, which the server lists from bottom to top.
        if (XGetWindowAttributes(display(), children[index], &attributes) && attributes.override_redirect &&
            attributes.map_state == IsViewable && processOf(children[index]) == process)
            found.push_back(children[index]);
    }
    if (children)
        XFree(children);
    return found;
}

bool Desktop::waitForFocus(Window window) const
{
    return WaitFor(
        [&] {
            // Climbs from the focused window through its parents until it meets the wanted one. If
            // a window vanishes on the way, the query fails and the next poll starts again from
            // the current focus.
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(display(), &focus, &revert);
            // GTK puts the focus on a child window of its top-level window.
            for (Window at = focus; at != 0 && at != PointerRoot;) {
                if (at == window)
                    return true;
                Window root = 0;
                Window parent = 0;
                Window* children = nullptr;
                unsigned count = 0;
                if (!XQueryTree(display(), at, &root, &parent, &children, &count))
                    return false;
                if (children)
                    XFree(children);
                // The climb ends below the root, which is an ancestor of every window.
                at = parent == root ? 0 : parent;
            }
            return false;
        },
        userPatience);
}

bool Desktop::waitUntilGone(Window window) const
{
    return WaitFor(
        [&] {
            // Gone means no longer managed: a window that is only minimized is still in the list.
            const std::vector<Window> managed = windows();
            return std::find(managed.begin(), managed.end(), window) == managed.end();
        },
        userPatience);
}

wxImage Desktop::grab(Window window) const
{
    return isShown(window) ? grabWindow(display(), window) : wxImage();
}

wxImage Desktop::grabSettled(Window window) const
{
    wxImage last;
    wxImage shot;
    WaitFor(
        [&] {
            // The first poll has nothing to compare with, so at least two grabs are needed. Sizes
            // are compared before the bytes, three per pixel, so that the comparison stays within
            // both pictures.
            last = shot;
            shot = grab(window);
            return shot.IsOk() && last.IsOk() && shot.GetSize() == last.GetSize() &&
                std::equal(shot.GetData(), shot.GetData() + shot.GetWidth() * shot.GetHeight() * 3, last.GetData());
        },
        userPatience);
    // After a timeout this is the latest picture, even if it was still changing, and it is invalid
    // if the window was not shown.
    return shot;
}

void Desktop::click(Window window, const wxPoint& point, bool right) const
{
    wxUIActionSimulator mouse;
    MovePointer(mouse, onScreen(*this, window, point));
    mouse.MouseClick(right ? wxMOUSE_BTN_RIGHT : wxMOUSE_BTN_LEFT);
    XSync(display(), False);
}

void Desktop::type(const std::string& text) const
{
    wxUIActionSimulator keyboard;
    for (const char character : text) {
        // The key that gives the character unshifted gives it as its first
        // symbol; any other needs Shift ('_', ':', capitals).
        const KeySym symbol = static_cast<unsigned char>(character);
        const KeyCode code = XKeysymToKeycode(display(), symbol);
        // For 'A', the key's first symbol is 'a', which differs, so Shift is held; for 'a' it is
        // the same and no Shift is needed. A character without a key is sent without Shift.
        const bool shifted = code != 0 && XkbKeycodeToKeysym(display(), code, 0, 0) != symbol;
        keyboard.Char(static_cast<unsigned char>(character), shifted ? wxMOD_SHIFT : 0);
    }
    XSync(display(), False);
}

void Desktop::press(int key, int modifiers) const
{
    wxUIActionSimulator().Char(key, modifiers);
    XSync(display(), False);
}

/*
 * Reads the state of other processes from /proc and of their windows through Xlib. On the process
 * side, childrenOf passes the numeric /proc entries through parentOf and keeps the matches. On the
 * window side, findTopLevel ties a direct child of the root window to a process by its _NET_WM_PID
 * property, and the window id it returns can go to the grab, visibility and stacking functions.
 * Nothing is cached: each call reads the state anew, so two calls can see different processes or
 * windows.
 */
#include "tests/shell_gui/other_programs.h"

#include "tests/support/gui_test.h"

#include <wx/image.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::pair<pid_t, std::vector<std::string>>> processesOf(const fs::path& program)
{
    std::vector<std::pair<pid_t, std::vector<std::string>>> found;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only the all-digit entries of /proc are processes; others, such as "self" or "meminfo",
        // are skipped, which also keeps std::stoi below from throwing on them.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code error;
        // The exe link holds the absolute, resolved path, so program must be given in that form to
        // match. A link that cannot be read, as when the process has ended, yields an empty path
        // through the error_code overload instead of an exception.
        if (fs::read_symlink(entry.path() / "exe", error) != program)
            continue;
        std::ifstream file(entry.path() / "cmdline");
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<std::string> arguments;
        std::string argument;
        // In cmdline a zero byte ends each argument, so blanks inside an argument and empty
        // arguments survive: "a\0\0b c\0" gives "a", "" and "b c".
        for (char byte : bytes) {
            if (byte == '\0') {
                arguments.push_back(argument);
                argument.clear();
            } else {
                argument += byte;
            }
        }
        found.emplace_back(std::stoi(name), arguments);
    }
    return found;
}

pid_t parentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return -1;
    // "pid (name) state parent ...": the name may hold blanks and ")".
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    // For "12 (a) b) S 7 ..." the last ")" is the one before " S 7", so the stream reads the state
    // S and then the parent 7.
    std::istringstream rest(line.substr(nameEnd + 1));
    char state = 0;
    pid_t parent = -1;
    return rest >> state >> parent ? parent : -1;
}

std::vector<pid_t> childrenOf(pid_t parent)
{
    std::vector<pid_t> children;
    std::error_code error;
    // The error_code forms of the constructor and of increment end the loop on a failure, so the
    // children found so far are returned and nothing is thrown.
    for (fs::directory_iterator entry("/proc", error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = std::stoi(name);
        // A process that ended since it was listed gives -1 here and so matches no real parent.
        if (parentOf(pid) == parent)
            children.push_back(pid);
    }
    return children;
}

std::optional<XWindowInfo> findTopLevel(Display* display, pid_t pid, int minimumWidth)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<XWindowInfo> found;
    // XQueryTree lists the children from the bottom of the stack to the top, so of several
    // matching windows the lowest one is returned.
    for (unsigned index = 0; index < count && !found; ++index) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[index], &attributes) || attributes.map_state != IsViewable)
            continue;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long left = 0;
        unsigned char* value = nullptr;
        // Asks for a single 32-bit item of type CARDINAL. A window without the property still
        // gives Success but leaves value null, hence the second test.
        if (XGetWindowProperty(display, children[index], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &left, &value) != Success ||
            !value)
            continue;
        // Xlib hands out format 32 data as an array of unsigned long, even where a long has 64
        // bits, so the value must be read through that type and not as a 32-bit integer.
        const bool ours = format == 32 && items == 1 &&
            static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid;
        // The property is released before the width test, so that no way out of this pass leaves
        // it allocated.
        XFree(value);
        if (!ours || attributes.width < minimumWidth)
            continue;
        XWindowInfo info;
        info.window = children[index];
        XClassHint hint;
        // Without a class hint the window still counts as found, with both names empty. The two
        // strings belong to the caller and are freed once copied.
        if (XGetClassHint(display, children[index], &hint)) {
            info.resName = hint.res_name;
            info.resClass = hint.res_class;
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        found = info;
    }
    if (children)
        XFree(children);
    return found;
}

wxImage grabWindow(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return {};
    XImage* picture = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!picture)
        return {};
    wxImage shot(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            // The pixel is taken as 0xRRGGBB, which holds for the usual 24-bit TrueColor visuals:
            // 0x204060 becomes red 0x20, green 0x40, blue 0x60.
            const unsigned long pixel = XGetPixel(picture, x, y);
            shot.SetRGB(x, y, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
        }
    }
    XDestroyImage(picture);
    return shot;
}

namespace {

// Whether a window has drawn anything: more than its background colour.
bool showsMoreThanOneColour(const wxImage& shot)
{
    const unsigned char* rgb = shot.GetData();
    const std::size_t bytes = std::size_t(shot.GetWidth()) * shot.GetHeight() * 3;
    // Each byte is compared with the same channel of the first pixel: byte 7, the green of the
    // third pixel, with byte 1. An image of a single pixel never enters the loop and counts as one
    // colour.
    for (std::size_t i = 3; i < bytes; ++i)
        if (rgb[i] != rgb[i % 3])
            return true;
    return false;
}

} // namespace

void saveWindowShot(Display* display, Window window, const std::string& name)
{
    // Declared outside the wait so that the last grab outlives it. The wait's result is not used:
    // a window that stays one colour is still saved, and only one that could not be read leaves no
    // file.
    wxImage shot;
    WaitFor(
        [&] {
            shot = grabWindow(display, window);
            return shot.IsOk() && showsMoreThanOneColour(shot);
        },
        10000);
    if (!shot.IsOk())
        return;
    const fs::path shots = fs::path(ROSTRIX_BINARY_DIR) / "screenshots";
    fs::create_directories(shots);
    shot.SaveFile(wxString::FromUTF8((shots / (name + ".png")).string()), wxBITMAP_TYPE_PNG);
}

bool isViewable(Display* display, Window window)
{
    XWindowAttributes attributes;
    // IsViewable requires that the window's ancestors are mapped too; a mapped window inside an
    // unmapped one is IsUnviewable.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool isAbove(Display* display, Window upper, Window lower)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    // From the bottom of the stack to its top.
    int upperIndex = -1;
    // -1 stands for a window that is not among the root's direct children; the result is then
    // false, as it is when both arguments name the same window.
    int lowerIndex = -1;
    for (unsigned index = 0; index < count; ++index) {
        if (children[index] == upper)
            upperIndex = static_cast<int>(index);
        if (children[index] == lower)
            lowerIndex = static_cast<int>(index);
    }
    if (children)
        XFree(children);
    return upperIndex >= 0 && lowerIndex >= 0 && upperIndex > lowerIndex;
}

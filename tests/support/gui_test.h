#pragma once
// Helpers of the GUI suites, whose tests run inside a real wx application
// (gui_test_main.cpp) on the GUI thread.
#include <wx/image.h>

#include <functional>
#include <memory>
#include <string>

class wxWindow;

// Lets the event loop run (events, pending calls, idle handlers) until the
// predicate holds or the time is up; whether it held.
bool WaitFor(const std::function<bool()>& predicate, int milliseconds = 3000);

// Draws a shown window with everything on it into an off-screen picture, as
// GTK would paint it, writes <build>/screenshots/<name>.png and returns the
// picture for pixel checks (empty when the window has not been laid out).
wxImage SaveShot(wxWindow* window, const std::string& name);

// What the screen shows of a shown top-level window at this moment, read
// back from the display without letting the event loop run (so painting done
// while a job holds the GUI thread can be checked); empty when the window is
// not on the screen.
wxImage GrabOnScreen(wxWindow* window);
// Writes <build>/screenshots/<name>.png.
void SaveScreenshot(const wxImage& image, const std::string& name);

// Destroys a top-level window at once (not at the next idle time), so that no
// window outlives its test.
struct WindowDestroyer {
    void operator()(wxWindow* window) const;
};
template <class Window>
using ScopedWindow = std::unique_ptr<Window, WindowDestroyer>;

#pragma once
// Helpers of the GUI suites, whose tests run inside a real wx application
// (gui_test_main.cpp) on the GUI thread.
#include <wx/image.h>

#include <functional>
#include <memory>
#include <string>

class wxUIActionSimulator;
class wxWindow;
class wxPoint;

// Lets the event loop run (events, pending calls, idle handlers) until the
// predicate holds or the time is up; whether it held. The default time only
// ends a wait that fails: it is generous, for a loaded test machine.
bool WaitFor(const std::function<bool()>& predicate, int milliseconds = 30000);

// Lets what is under way arrive and run, without waiting any fixed time: the
// X server handles every request sent so far, so that the events they cause
// are queued, and the event loop runs until nothing is pending. Timers are
// not waited for.
void Settle();

// Moves the pointer, presses or releases the left button through the
// simulator, and settles once the X server shows the pointer there or the
// button in that state.
void MovePointer(wxUIActionSimulator& simulator, const wxPoint& position);
void PressLeft(wxUIActionSimulator& simulator);
void ReleaseLeft(wxUIActionSimulator& simulator);

// Draws a shown window with everything on it into an off-screen picture, as
// GTK would paint it, writes <build>/screenshots/<name>.png and returns the
// picture for pixel checks (empty when the window has not been laid out).
wxImage SaveShot(wxWindow* window, const std::string& name);

// Destroys a top-level window at once (not at the next idle time), so that no
// window outlives its test.
struct WindowDestroyer {
    void operator()(wxWindow* window) const;
};
template <class Window>
using ScopedWindow = std::unique_ptr<Window, WindowDestroyer>;

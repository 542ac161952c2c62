#pragma once
// Lets the windows that a long job on the GUI thread makes and changes paint
// at most once per interval instead of after every step. Each window handed
// to the throttle stays frozen except while the throttle paints, and then only
// the shown ones are thawed: a painting costs what can be seen, not all that
// the job has made so far. The windows thaw when the throttle dies; one
// destroyed before is let go.
#include <chrono>
#include <vector>

#include <wx/weakref.h>

class wxWindow;

class zvkPaintThrottle {
public:
    // The area is the window that paints what changed inside it.
    explicit zvkPaintThrottle(wxWindow* area,
                              std::chrono::steady_clock::duration interval = std::chrono::milliseconds(100));
    ~zvkPaintThrottle();
    zvkPaintThrottle(const zvkPaintThrottle&) = delete;
    zvkPaintThrottle& operator=(const zvkPaintThrottle&) = delete;

    // Freezes the window until the throttle dies.
    void Hold(wxWindow* window);
    // After a step of the job: paints what changed once the interval since
    // the last painting has passed.
    void Step();

private:
    wxWindow* m_area;
    std::chrono::steady_clock::duration m_interval;
    std::chrono::steady_clock::time_point m_lastPaint;
    std::vector<wxWeakRef<wxWindow>> m_held;
};

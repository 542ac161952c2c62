#pragma once
// Keeps a window frozen while a long job on the GUI thread changes what it
// shows, and lets it paint at most once per screen refresh instead of after
// every step. The window thaws when the object dies.
#include <chrono>

class wxWindow;

class zvkPaintThrottle {
public:
    explicit zvkPaintThrottle(wxWindow* window,
                              std::chrono::steady_clock::duration interval = std::chrono::milliseconds(100));
    ~zvkPaintThrottle();
    zvkPaintThrottle(const zvkPaintThrottle&) = delete;
    zvkPaintThrottle& operator=(const zvkPaintThrottle&) = delete;

    // After a step of the job: paints what changed once the interval since
    // the last painting has passed.
    void Step();

private:
    wxWindow* m_window;
    std::chrono::steady_clock::duration m_interval;
    std::chrono::steady_clock::time_point m_lastPaint;
};

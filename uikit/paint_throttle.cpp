/*
 * Keeps held windows frozen and thaws the shown ones briefly for each painting.
 */
#include "uikit/paint_throttle.h"

#include <wx/window.h>

// The clock starts now, so the first painting comes one interval later at the earliest.
zvkPaintThrottle::zvkPaintThrottle(wxWindow* area, std::chrono::steady_clock::duration interval)
    : m_area(area), m_interval(interval), m_lastPaint(std::chrono::steady_clock::now())
{
}

zvkPaintThrottle::~zvkPaintThrottle()
{
    // A weak reference turns null when its window is destroyed.
    for (wxWindow* window : m_held) {
        if (window)
            window->Thaw();
    }
}

void zvkPaintThrottle::Hold(wxWindow* window)
{
    window->Freeze();
    m_held.emplace_back(window);
}

void zvkPaintThrottle::Step()
{
    const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    if (now - m_lastPaint < m_interval)
        return;
    // Hidden windows cannot paint: they stay frozen.
    std::vector<wxWindow*> shown;
    for (wxWindow* window : m_held) {
        if (window && window->IsShown())
            shown.push_back(window);
    }
    for (wxWindow* window : shown)
        window->Thaw();
    // Update() paints synchronously, so it must run between Thaw() and Freeze().
    m_area->Update();
    for (wxWindow* window : shown)
        window->Freeze();
    m_lastPaint = std::chrono::steady_clock::now();
}

#include "uikit/paint_throttle.h"

#include <wx/window.h>

zvkPaintThrottle::zvkPaintThrottle(wxWindow* window, std::chrono::steady_clock::duration interval)
    : m_window(window), m_interval(interval), m_lastPaint(std::chrono::steady_clock::now())
{
    m_window->Freeze();
}

zvkPaintThrottle::~zvkPaintThrottle()
{
    m_window->Thaw();
}

void zvkPaintThrottle::Step()
{
    const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    if (now - m_lastPaint < m_interval)
        return;
    m_window->Thaw();
    m_window->Update();
    m_window->Freeze();
    m_lastPaint = std::chrono::steady_clock::now();
}

#include "uikit/headband.h"

#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/timer.h>

namespace {

constexpr int tickMilliseconds = 100;

zvkHeadband* currentSplash = nullptr;

} // namespace

wxBEGIN_EVENT_TABLE(zvkHeadband, wxEvtHandler)
    EVT_TIMER(zvkIds.SplashTimer.GetId(), zvkHeadband::OnTick)
wxEND_EVENT_TABLE()

zvkHeadband::zvkHeadband(const wxBitmap& bitmap)
    : m_bitmap(bitmap),
      m_frame(new wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxBORDER_SIMPLE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR, "frame")),
      m_picture(new wxStaticBitmap(m_frame, wxID_ANY, m_bitmap, wxPoint(0, 0), m_bitmap.GetSize(), 0, "staticBitmap"))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_picture, 0, 0, 0);
    m_frame->SetSizer(sizer);
    m_frame->SetClientSize(m_bitmap.GetSize());
    m_frame->Centre(wxBOTH);
}

zvkHeadband::~zvkHeadband()
{
    if (m_timer)
        m_timer->Stop();
    m_timer.reset();
    m_frame->Destroy();
}

void zvkHeadband::Show(std::uint32_t milliseconds)
{
    // Showing the current splash again only restarts its countdown.
    if (currentSplash != this)
        CloseCurrent();
    currentSplash = this;
    // The splash only shows: whatever has the focus keeps it.
    gtk_window_set_focus_on_map(GTK_WINDOW(m_frame->GetHandle()), false);
    m_frame->Show();
    zvkRedrawWindow(m_frame, false);

    m_displayTime = milliseconds;
    if (milliseconds == 0)
        return;
    if (m_timer)
        m_timer->Stop();
    m_timer = std::make_shared<wxTimer>(this, zvkIds.SplashTimer.GetId());
    m_elapsed = 0;
    m_timer->Start(tickMilliseconds);
}

void zvkHeadband::halt()
{
    if (m_timer)
        m_timer->Stop();
    m_displayTime = 0;
    m_elapsed = 0;
    m_frame->Hide();
}

void zvkHeadband::OnTick(wxTimerEvent&)
{
    // A display time is only ever set together with the timer.
    if (m_displayTime == 0)
        return;
    // Ticks are counted, not measured: a busy start-up shows the splash longer.
    m_elapsed += m_timer->GetInterval();
    if (static_cast<std::uint32_t>(m_elapsed) < m_displayTime)
        return;
    halt();
    CloseCurrent();
}

void zvkHeadband::CloseCurrent()
{
    if (!currentSplash)
        return;
    zvkHeadband* splash = currentSplash;
    currentSplash = nullptr;
    splash->halt();
    delete splash;
    if (wxTheApp)
        zvkRedrawWindow(wxTheApp->GetTopWindow(), false);
}

zvkHeadband* zvkHeadband::GetCurrent()
{
    return currentSplash;
}

#include "uikit/headband.h"

#include "uikit/fonts.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/generic/statbmpg.h>
#include <wx/sizer.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int tickMilliseconds = 100;
// A window manager that never maps the splash must not stop the start-up.
constexpr std::chrono::seconds longestPaintWait(3);
// The progress strip: margins from the picture's sides and foot, the bar's
// height and the gap between text and bar.
constexpr int progressMargin = 20;
constexpr int progressBarHeight = 7;
constexpr int progressGap = 3;
// Dark enough to read on the light pictures of the family's splashes.
const wxColour progressColour(90, 62, 48);

zvkHeadband* currentSplash = nullptr;

// The picture with the text and a bar for done of total over its foot.
wxBitmap withProgress(const wxBitmap& picture, const std::string& text, unsigned done, unsigned total)
{
    wxBitmap shown = picture.GetSubBitmap(wxRect(wxPoint(0, 0), picture.GetSize()));
    wxMemoryDC dc(shown);
    const wxRect bar(progressMargin, shown.GetHeight() - progressMargin - progressBarHeight,
                     shown.GetWidth() - 2 * progressMargin, progressBarHeight);
    dc.SetFont(zvkGetDefaultFont());
    dc.SetTextForeground(progressColour);
    const wxString label = zvkToWxString(text);
    dc.DrawText(label, bar.x, bar.y - progressGap - dc.GetTextExtent(label).y);
    dc.SetPen(wxPen(progressColour));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(bar);
    const unsigned reached = total == 0 ? 0 : std::min(done, total);
    const int filled = total == 0 ? 0 : static_cast<int>(static_cast<long long>(bar.width) * reached / total);
    dc.SetBrush(wxBrush(progressColour));
    if (filled > 0)
        dc.DrawRectangle(bar.x, bar.y, filled, bar.height);
    dc.SelectObject(wxNullBitmap);
    return shown;
}

} // namespace

wxBEGIN_EVENT_TABLE(zvkHeadband, wxEvtHandler)
    EVT_TIMER(zvkIds.SplashTimer.GetId(), zvkHeadband::OnTick)
wxEND_EVENT_TABLE()

zvkHeadband::zvkHeadband(const wxBitmap& bitmap)
    : m_bitmap(bitmap),
      m_frame(new wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxBORDER_SIMPLE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR, "frame")),
      m_picture(
          new wxGenericStaticBitmap(m_frame, wxID_ANY, m_bitmap, wxPoint(0, 0), m_bitmap.GetSize(), 0, "staticBitmap"))
{
    // Bound to a method of this handler, so that it goes with the splash.
    m_picture->Bind(wxEVT_PAINT, &zvkHeadband::OnPicturePaint, this);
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
    paintNow();

    m_displayTime = milliseconds;
    if (milliseconds == 0)
        return;
    if (m_timer)
        m_timer->Stop();
    m_timer = std::make_shared<wxTimer>(this, zvkIds.SplashTimer.GetId());
    m_elapsed = 0;
    m_timer->Start(tickMilliseconds);
}

void zvkHeadband::ShowProgress(const std::string& text, unsigned done, unsigned total)
{
    m_progressDone = done;
    m_progressTotal = total;
    m_picture->SetBitmap(withProgress(m_bitmap, text, done, total));
    if (m_frame->IsShown())
        paintNow();
}

void zvkHeadband::paintNow()
{
    m_painted = false;
    zvkRedrawWindow(m_frame, false);
    // Before the application's event loop runs, a loop of its own.
    const wxEventLoopGuarantor guarantor;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // At least once, so that whatever uncovered the splash meanwhile is
    // painted over too.
    const auto deadline = std::chrono::steady_clock::now() + longestPaintWait;
    loop->YieldFor(wxEVT_CATEGORY_UI);
    while (!m_painted && std::chrono::steady_clock::now() < deadline) {
        wxMilliSleep(1);
        loop->YieldFor(wxEVT_CATEGORY_UI);
    }
}

void zvkHeadband::OnPicturePaint(wxPaintEvent& event)
{
    m_painted = true;
    event.Skip();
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
    // A display time is only ever set together with the timer; a start-up
    // still at work keeps the splash.
    if (m_displayTime == 0 || m_progressDone < m_progressTotal)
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

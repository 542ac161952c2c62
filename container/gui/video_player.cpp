/*
 * Plays by the clock, not by counting ticks: a timer tick turns the stopwatch's time into a frame
 * number, and show() reads, keeps and announces that frame. Open, Play, Stop and Close change the
 * state through setMode, which also holds the reader acquired while playing. The frame is kept at
 * its own size and stretched only when painted.
 */
#include "container/gui/video_player.h"

#include "media/avi_file.h"

#include <wx/dcbuffer.h>

#include <algorithm>

wxDEFINE_EVENT(zvkEVT_VIDEO_PLAYER_MODE, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_VIDEO_PLAYER_POSITION, wxCommandEvent);

namespace {

constexpr int timerInterval = 50;

} // namespace

zvkVideoPlayer::zvkVideoPlayer(wxWindow* parent, zvkAVIFile& video)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_video(video), m_timer(this)
{
    // wxAutoBufferedPaintDC needs this style; onPaint then has to cover the client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_TIMER, &zvkVideoPlayer::onTimer, this);
    Bind(wxEVT_PAINT, &zvkVideoPlayer::onPaint, this);
    Bind(wxEVT_SIZE, &zvkVideoPlayer::onSize, this);
}

bool zvkVideoPlayer::Open()
{
    Close();
    if (!m_video.IsFileSet())
        return false;
    m_length = m_video.GetFrameCount();
    show(0);
    setMode(zvkVIDEO_MODE_STOPPED);
    return true;
}

void zvkVideoPlayer::Close()
{
    m_timer.Stop();
    m_length = 0;
    m_position = 0;
    m_frame.Release();
    m_stretched = wxBitmap();
    Refresh(false);
    setMode(zvkVIDEO_MODE_NOT_READY);
}

void zvkVideoPlayer::Play()
{
    if (m_mode != zvkVIDEO_MODE_STOPPED)
        return;
    // From the last frame it starts over.
    if (m_position >= m_length - 1)
        show(0);
    // Starting the clock at the position's own time resumes there: frame 30 with a period of 40
    // starts at 1200 ms, and onTimer's 1200 / 40 gives 30 again.
    m_clock.Start(static_cast<long>(m_position) * std::max(m_video.GetFramePeriod(), 1));
    m_timer.Start(timerInterval);
    setMode(zvkVIDEO_MODE_PLAYING);
}

void zvkVideoPlayer::Stop()
{
    if (m_mode != zvkVIDEO_MODE_PLAYING)
        return;
    m_timer.Stop();
    setMode(zvkVIDEO_MODE_STOPPED);
}

void zvkVideoPlayer::Seek(int frame)
{
    if (m_length == 0)
        return;
    show(std::clamp(frame, 0, m_length - 1));
    // Without moving the clock too, the next tick would jump back to the frame due by the old
    // time.
    if (m_mode == zvkVIDEO_MODE_PLAYING)
        m_clock.Start(static_cast<long>(m_position) * std::max(m_video.GetFramePeriod(), 1));
}

void zvkVideoPlayer::setMode(int mode)
{
    if (mode == m_mode)
        return;
    // Playing reads the frames one after the other: the file, and the
    // decoder of a compressed video, stay open meanwhile.
    if (mode == zvkVIDEO_MODE_PLAYING)
        m_video.Acquire();
    else if (m_mode == zvkVIDEO_MODE_PLAYING)
        m_video.Release();
    // Set before notifying, because the handlers run inside notify() and may call GetMode.
    m_mode = mode;
    notify(zvkEVT_VIDEO_PLAYER_MODE, mode);
}

void zvkVideoPlayer::show(int frame)
{
    zvkAVIFrame read = m_video.GetFrame(frame);
    // An empty read keeps the previous picture, yet the position still moves on and is announced,
    // so playing continues.
    if (!read.IsEmpty())
        m_frame.FromPackedDIB(read.GetData(), read.GetSize(), false);
    read.Release();
    m_stretched = wxBitmap();
    m_position = frame;
    Refresh(false);
    notify(zvkEVT_VIDEO_PLAYER_POSITION, frame);
}

void zvkVideoPlayer::notify(wxEventType type, int value)
{
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetInt(value);
    ProcessWindowEvent(event);
}

void zvkVideoPlayer::onTimer(wxTimerEvent&)
{
    // The division rounds down: 130 ms with a period of 40 makes frame 3 due. Frames shorter than
    // the tick are skipped; the maximum with 1 prevents a division by zero.
    const int due = static_cast<int>(m_clock.Time() / std::max(m_video.GetFramePeriod(), 1));
    if (due >= m_length) {
        // The last ticks may have skipped the final frame, so it is shown before stopping.
        if (m_position != m_length - 1)
            show(m_length - 1);
        m_timer.Stop();
        setMode(zvkVIDEO_MODE_STOPPED);
        return;
    }
    if (due != m_position)
        show(due);
}

void zvkVideoPlayer::onPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    // Stretched once per frame and window size; show() and onSize() empty the bitmap to force a
    // new one.
    if (!m_stretched.IsOk() && !m_frame.IsEmpty() && size.x > 0 && size.y > 0) {
        const zvkImage stretched = m_frame.GetResized(size.x, size.y);
        if (!stretched.IsEmpty())
            m_stretched = stretched.CreateHBITMAP();
    }
    if (m_stretched.IsOk()) {
        dc.DrawBitmap(m_stretched, 0, 0);
        return;
    }
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
}

void zvkVideoPlayer::onSize(wxSizeEvent& event)
{
    m_stretched = wxBitmap();
    Refresh(false);
    event.Skip();
}

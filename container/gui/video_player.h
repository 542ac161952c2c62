#pragma once
// Plays a video in the file dialog's preview: the reader's frames stretched
// to the window's client size, the frame due by the time played shown every
// 50 ms. Like the system's video window it tells its parent, through command
// events that travel up, when its mode changes (the event's int) and when
// the frame shown changes (the event's int, 0-based).
#include "imaging/image.h"

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/window.h>

class zvkAVIFile;

inline constexpr int zvkVIDEO_MODE_NOT_READY = 524;
inline constexpr int zvkVIDEO_MODE_STOPPED = 525;
inline constexpr int zvkVIDEO_MODE_PLAYING = 526;

wxDECLARE_EVENT(zvkEVT_VIDEO_PLAYER_MODE, wxCommandEvent);
wxDECLARE_EVENT(zvkEVT_VIDEO_PLAYER_POSITION, wxCommandEvent);

class zvkVideoPlayer : public wxWindow {
public:
    // The reader is shared with the owner, which sets its file; it must
    // outlive the player.
    zvkVideoPlayer(wxWindow* parent, zvkAVIFile& video);

    // Takes the reader's video, shows its first frame and stops; false (and
    // nothing to play) when the reader holds none.
    bool Open();
    // Nothing to play any more.
    void Close();
    void Play();
    void Stop();
    // Shows the frame; -1 is the first one, an index past the end the last.
    void Seek(int frame);

    int GetMode() const { return m_mode; }
    // The number of frames; 0 without a video.
    int GetLength() const { return m_length; }
    int GetPosition() const { return m_position; }

private:
    void setMode(int mode);
    void show(int frame);
    void notify(wxEventType type, int value);
    void onTimer(wxTimerEvent& event);
    void onPaint(wxPaintEvent& event);
    void onSize(wxSizeEvent& event);

    zvkAVIFile& m_video;
    wxTimer m_timer;
    // The time played, in milliseconds.
    wxStopWatch m_clock;
    int m_mode = zvkVIDEO_MODE_NOT_READY;
    int m_length = 0;
    int m_position = 0;
    // The frame shown, at its own size, and stretched to the window.
    zvkImage m_frame;
    wxBitmap m_stretched;
};

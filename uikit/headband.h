#pragma once
// The splash window: a picture in a thin-bordered, always-on-top frame in the
// middle of the screen, shown while the application starts. At most one is
// current; it goes after its display time, or at once when anything calls
// CloseCurrent (the message dialog does, so that no message opens behind it).
#include <wx/bitmap.h>
#include <wx/event.h>

#include <cstdint>
#include <memory>

class wxFrame;
class wxStaticBitmap;
class wxTimer;
class wxTimerEvent;

class zvkHeadband : public wxEvtHandler {
public:
    // The frame is built but not shown.
    explicit zvkHeadband(const wxBitmap& bitmap);
    ~zvkHeadband() override;
    zvkHeadband(const zvkHeadband&) = delete;
    zvkHeadband& operator=(const zvkHeadband&) = delete;

    // Closes the current splash, makes this one current and shows it without
    // taking the focus. A time of 0 keeps it up until CloseCurrent; any other
    // closes it once that many milliseconds of 100 ms ticks have passed.
    void Show(std::uint32_t milliseconds);

    // Deletes the current splash, if there is one, and repaints the
    // application's top window where it stood.
    static void CloseCurrent();
    static zvkHeadband* GetCurrent();

    wxFrame* GetFrame() const { return m_frame; }
    wxTimer* GetTimer() const { return m_timer.get(); }

private:
    // Stops the countdown and hides the frame.
    void halt();
    void OnTick(wxTimerEvent& event);

    wxBitmap m_bitmap;
    wxFrame* m_frame;
    wxStaticBitmap* m_picture;
    std::shared_ptr<wxTimer> m_timer;
    std::uint32_t m_displayTime = 0;
    std::int32_t m_elapsed = 0;

    wxDECLARE_EVENT_TABLE();
};

#pragma once
// The splash window: a picture in a thin-bordered, always-on-top frame in the
// middle of the screen, shown while the application starts. At most one is
// current; it goes after its display time, or at once when anything calls
// CloseCurrent (the message dialog does, so that no message opens behind it).
// A long start-up shows its progress on it.
#include <wx/bitmap.h>
#include <wx/event.h>

#include <cstdint>
#include <memory>
#include <string>

class wxFrame;
class wxGenericStaticBitmap;
class wxPaintEvent;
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
    // taking the focus, painted before it returns. A time of 0 keeps it up
    // until CloseCurrent; any other closes it once that many milliseconds of
    // 100 ms ticks have passed.
    void Show(std::uint32_t milliseconds);

    // Draws the text and a bar for done of total over the foot of the
    // picture and paints it at once, letting paint events through so that
    // the splash stays painted while its caller works. While done is below
    // total the ticks are not counted: a long start-up keeps its splash.
    void ShowProgress(const std::string& text, unsigned done, unsigned total);
    unsigned GetProgressDone() const { return m_progressDone; }
    unsigned GetProgressTotal() const { return m_progressTotal; }

    // Deletes the current splash, if there is one, and repaints the
    // application's top window where it stood.
    static void CloseCurrent();
    static zvkHeadband* GetCurrent();

    wxFrame* GetFrame() const { return m_frame; }
    wxTimer* GetTimer() const { return m_timer.get(); }

private:
    // Stops the countdown and hides the frame.
    void halt();
    // Paints the shown frame before returning: a start-up busy with its work
    // runs no event loop, so the toolkit's window and paint events are let
    // through until the picture was painted or a few seconds passed.
    void paintNow();
    void OnTick(wxTimerEvent& event);
    void OnPicturePaint(wxPaintEvent& event);

    wxBitmap m_bitmap;
    wxFrame* m_frame;
    // Drawn by the toolkit itself, so that its painting can be seen.
    wxGenericStaticBitmap* m_picture;
    std::shared_ptr<wxTimer> m_timer;
    std::uint32_t m_displayTime = 0;
    std::int32_t m_elapsed = 0;
    unsigned m_progressDone = 0;
    unsigned m_progressTotal = 0;
    bool m_painted = false;

    wxDECLARE_EVENT_TABLE();
};

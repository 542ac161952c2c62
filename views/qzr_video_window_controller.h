#pragma once
// The player controls under a video: a position slider over a row of
// previous, play/stop and next buttons and the "#frame (count)" label. The
// controller only reports what the user does (zvkEVT_VIDEO_PLAY, _STOP,
// _PREV_FRAME, _NEXT_FRAME and _POSITION, with its own id and itself as the
// event object, travelling up to the video window); the window plays and
// tells the controller the frame count, the position and the playing state.
#include "uikit/panel.h"

#include <wx/event.h>

class wxSlider;
class zvkButton;
class zvkStaticText;

wxDECLARE_EVENT(zvkEVT_VIDEO_PLAY, wxCommandEvent);
wxDECLARE_EVENT(zvkEVT_VIDEO_STOP, wxCommandEvent);
wxDECLARE_EVENT(zvkEVT_VIDEO_NEXT_FRAME, wxCommandEvent);
wxDECLARE_EVENT(zvkEVT_VIDEO_PREV_FRAME, wxCommandEvent);
wxDECLARE_EVENT(zvkEVT_VIDEO_POSITION, wxCommandEvent);

class zvkQZRVideoWindowController : public zvkPanel {
public:
    zvkQZRVideoWindowController(wxWindow* parent, wxWindowID id);

    // The slider runs over frames 1 .. count; nothing for 0.
    void SetFramesCount(unsigned count);
    // Shows the 0-based frame, kept to the last one, and enables stepping
    // where it leads somewhere unless playing. (Hides the window's own
    // position setter: the controller is placed by its sizer.)
    void SetPosition(unsigned index);
    // The 0-based frame the slider shows. (Hides the window's position.)
    unsigned GetPosition() const;
    // The position label is hidden while there is no video.
    void ShowPositionLabel(bool show);
    // Switches as a click on play/stop would, when the state changes.
    void SetPlaying(bool playing);

    // Enables or disables the controls, each as the playing state and the
    // position allow; the controller itself stays enabled.
    bool Enable(bool enable = true) override;
    // The controller and each of its controls take the colour.
    bool SetBackgroundColour(const wxColour& colour) override;

private:
    unsigned lastFrame() const;
    void send(wxEventType type);
    void togglePlaying();

    void OnScroll(wxScrollEvent& event);
    void OnPlayStop(wxCommandEvent& event);
    void OnNextFrame(wxCommandEvent& event);
    void OnPrevFrame(wxCommandEvent& event);

    wxSlider* m_slider = nullptr;
    zvkStaticText* m_label = nullptr;
    zvkButton* m_playStop = nullptr;
    zvkButton* m_next = nullptr;
    zvkButton* m_prev = nullptr;
    bool m_playing = false;
    // The frame count as set: GTK widens a slider range of one value to two.
    unsigned m_framesCount = 10;

    wxDECLARE_EVENT_TABLE();
};

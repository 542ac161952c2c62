/*
 * Turns clicks and slider moves into command events and shows the state that the video window sets
 * in return. Frames are 0-based for callers and 1-based on the slider and in the label;
 * SetPosition and GetPosition convert between the two. A step button only sends an event: the
 * receiver picks the frame and calls SetPosition. Play/stop differs, since togglePlaying switches
 * the state here before it reports. SetFramesCount has to come before SetPosition, which clamps to
 * the count set last.
 */
#include "views/qzr_video_window_controller.h"

#include "foundation/translated_string.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/markup_layout.h"
#include "uikit/owner_drawn_button.h"
#include "uikit/static_text.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"
#include "views/qzr_video_window_module.h"

#include <wx/sizer.h>
#include <wx/slider.h>

#include <string>

wxDEFINE_EVENT(zvkEVT_VIDEO_PLAY, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_VIDEO_STOP, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_VIDEO_NEXT_FRAME, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_VIDEO_PREV_FRAME, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_VIDEO_POSITION, wxCommandEvent);

// EVT_COMMAND_SCROLL takes each kind of scroll event of the slider, so one drag reports positions
// on its way, not just the last.
wxBEGIN_EVENT_TABLE(zvkQZRVideoWindowController, zvkPanel)
    EVT_COMMAND_SCROLL(zvkIds.VideoSlider.GetId(), zvkQZRVideoWindowController::OnScroll)
    EVT_BUTTON(zvkIds.VideoPlayStop.GetId(), zvkQZRVideoWindowController::OnPlayStop)
    EVT_BUTTON(zvkIds.VideoNextFrame.GetId(), zvkQZRVideoWindowController::OnNextFrame)
    EVT_BUTTON(zvkIds.VideoPrevFrame.GetId(), zvkQZRVideoWindowController::OnPrevFrame)
wxEND_EVENT_TABLE()

namespace {

constexpr const char* dictionary = "tr_QZRVideoWindow";
// The 3-D frame, drawn only under the pointer.
constexpr unsigned buttonStyle = 0x20;

std::string positionText(unsigned current, unsigned total)
{
    return zvkTranslatedString(dictionary, "LblPosition")
        .SetArg("CurrentFrame", current)
        .SetArg("TotalFramesNumber", total)
        .GetText();
}

zvkButton* makeButton(wxWindow* parent, int id, const wxBitmap& picture)
{
    auto* button = new zvkButton(parent, id, {}, wxDefaultPosition, wxDefaultSize, buttonStyle);
    // Drawn at its own size: the pictures are made for the button.
    button->SetBitmap(picture, false);
    return button;
}

} // namespace

// The button pictures come from zvkQZRVideoWindowModule, which has to have loaded them by now. The
// child controls belong to this panel and go with it.
zvkQZRVideoWindowController::zvkQZRVideoWindowController(wxWindow* parent, wxWindowID id)
    : zvkPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
    m_label = new zvkStaticText(this, wxID_ANY, positionText(0, 0), zvkMarkupAlignRight | zvkMarkupAlignMiddle);
    // The range 1 to 10 matches the starting value of m_framesCount, so clamping works before a
    // count is set.
    m_slider = new wxSlider(this, zvkIds.VideoSlider.GetId(), 1, 1, 10, wxDefaultPosition, wxSize(20, -1),
                            wxSL_HORIZONTAL, wxDefaultValidator, "slider");
    m_slider->SetFont(zvkGetDefaultFont());
    m_playStop = makeButton(this, zvkIds.VideoPlayStop.GetId(), zvkQZRVideoWindowModule::StartBitmap);
    m_next = makeButton(this, zvkIds.VideoNextFrame.GetId(), zvkQZRVideoWindowModule::NextFrameBitmap);
    m_prev = makeButton(this, zvkIds.VideoPrevFrame.GetId(), zvkQZRVideoWindowModule::PrevFrameBitmap);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (zvkButton* button : {m_prev, m_playStop, m_next})
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL)->SetMinSize(button->GetSize());
    const int border = zvkGetBorderSize();
    row->Add(border, border);
    // Wide enough for the largest position it will show.
    m_label->SetMinSize(wxSize(zvkGetTextWidth(positionText(9999, 9999), m_label->GetFont()), -1));
    row->Add(m_label, 1, wxALIGN_CENTER_VERTICAL);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_slider, 0, wxEXPAND);
    column->Add(row, 0, wxEXPAND);
    SetSizer(column);
    // SetSizeHints fits the panel to its contents first, so GetSize below gives the fitted size,
    // which becomes the minimum.
    column->SetSizeHints(this);
    SetMinSize(GetSize());
}

void zvkQZRVideoWindowController::SetFramesCount(unsigned count)
{
    // Ignoring 0 keeps m_framesCount at 1 or more, so lastFrame cannot wrap around below zero.
    if (count == 0)
        return;
    m_framesCount = count;
    m_slider->SetRange(1, static_cast<int>(count));
    // Only the label goes to frame 1 here; the slider's value and the step buttons wait for
    // SetPosition.
    m_label->SetText(positionText(1, count), false);
}

unsigned zvkQZRVideoWindowController::lastFrame() const
{
    return m_framesCount - 1;
}

// With 10 frames, index 12 becomes 9: the slider goes to 10, the label gets 10 and 10, next is
// off, and previous is on unless playing.
void zvkQZRVideoWindowController::SetPosition(unsigned index)
{
    if (index > lastFrame())
        index = lastFrame();
    m_slider->SetValue(static_cast<int>(index + 1));
    m_label->SetText(positionText(index + 1, lastFrame() + 1), false);
    m_next->Enable(index != lastFrame() && !m_playing);
    m_prev->Enable(index != 0 && !m_playing);
}

unsigned zvkQZRVideoWindowController::GetPosition() const
{
    // With one frame, GTK's widened slider may stand at 2, giving index 1; the clamp brings it
    // back to 0.
    const unsigned index = static_cast<unsigned>(m_slider->GetValue() - 1);
    return index > lastFrame() ? lastFrame() : index;
}

void zvkQZRVideoWindowController::ShowPositionLabel(bool show)
{
    if (m_label->IsShown() == show)
        return;
    m_label->Show(show);
    // A sizer gives hidden children no room, so the row is laid out anew.
    Layout();
}

void zvkQZRVideoWindowController::SetPlaying(bool playing)
{
    // The comparison also ends a loop: a handler of the play event may call SetPlaying(true)
    // without causing a second event.
    if (playing != m_playing)
        togglePlaying();
}

// The base class is not called, which leaves the panel itself enabled. Play/stop ignores
// m_playing, because it is also the way to end playback.
bool zvkQZRVideoWindowController::Enable(bool enable)
{
    m_playStop->Enable(enable);
    const unsigned position = GetPosition();
    m_next->Enable(enable && !m_playing && position != lastFrame());
    m_prev->Enable(enable && !m_playing && position != 0);
    m_slider->Enable(enable && !m_playing);
    return true;
}

bool zvkQZRVideoWindowController::SetBackgroundColour(const wxColour& colour)
{
    zvkPanel::SetBackgroundColour(colour);
    m_slider->SetBackgroundColour(colour);
    for (zvkButton* button : {m_playStop, m_next, m_prev})
        button->SetBackgroundColour(colour);
    m_label->SetBackgroundColour(colour, true);
    Refresh();
    return true;
}

void zvkQZRVideoWindowController::send(wxEventType type)
{
    // ProcessEvent runs the handlers before it returns. The event carries no frame number: a
    // receiver reads GetPosition.
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

// The state changes before the event goes out, so that a window that starts
// or stops playing on it finds the controller already switched.
void zvkQZRVideoWindowController::togglePlaying()
{
    m_playing = !m_playing;
    m_playStop->SetBitmap(m_playing ? zvkQZRVideoWindowModule::StopBitmap : zvkQZRVideoWindowModule::StartBitmap,
                          false);
    for (wxWindow* control :
         {static_cast<wxWindow*>(m_next), static_cast<wxWindow*>(m_prev), static_cast<wxWindow*>(m_slider)})
        control->Enable(!m_playing);
    send(m_playing ? zvkEVT_VIDEO_PLAY : zvkEVT_VIDEO_STOP);
}

void zvkQZRVideoWindowController::OnScroll(wxScrollEvent&)
{
    send(zvkEVT_VIDEO_POSITION);
}

void zvkQZRVideoWindowController::OnPlayStop(wxCommandEvent&)
{
    togglePlaying();
}

void zvkQZRVideoWindowController::OnNextFrame(wxCommandEvent&)
{
    send(zvkEVT_VIDEO_NEXT_FRAME);
}

void zvkQZRVideoWindowController::OnPrevFrame(wxCommandEvent&)
{
    send(zvkEVT_VIDEO_PREV_FRAME);
}

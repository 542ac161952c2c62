/*
 * Shows a video file frame by frame in the image panel, with an optional controller and an
 * optional view-scheme strip below. Load opens the file, and from then on timer ticks, controller
 * events and several setters meet in ShowFrame, which carries the settings of the image on view
 * over to the next frame through m_frameAttributes. Play and Stop form a pair around the timer and
 * the open file. UpdateControls brings the strips and the editing into line with the loaded path,
 * the playing state and m_currentFrame.
 */
#include "views/qzr_video_window.h"

#include "foundation/translated_string.h"
#include "imaging/gui/qzr_view_scheme_panel.h"
#include "uikit/menu.h"
#include "uikit/window_ids.h"
#include "views/popup_menu.h"
#include "views/qzr_data_window_interior.h"
#include "views/qzr_image_dialog.h"
#include "views/qzr_video_dialog.h"
#include "views/qzr_video_window_controller.h"
#include "views/sectors_button_visibility.h"
#include "views/video_timer_interval.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/timer.h>

namespace {

constexpr const char* dictionary = "tr_QZRVideoWindow";
constexpr unsigned viewSchemePanelOptions = zvkViewSchemeHideSectors | zvkViewSchemeHideCaptureMode |
    zvkViewSchemeHideListView;
constexpr int extrasBorder = 2;

} // namespace

// One flag for all video windows: while one of them handles a tick, a tick arriving in any of them
// is dropped.
bool zvkQZRVideoWindow::s_inTick = false;

wxBEGIN_EVENT_TABLE(zvkQZRVideoWindow, zvkQZRDataWindow)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_POSITION, zvkQZRVideoWindow::OnPosition)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_PLAY, zvkQZRVideoWindow::OnPlay)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_STOP, zvkQZRVideoWindow::OnStop)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_NEXT_FRAME, zvkQZRVideoWindow::OnNextFrame)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_PREV_FRAME, zvkQZRVideoWindow::OnPrevFrame)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIEW_SCHEME_CHANGED, zvkQZRVideoWindow::OnViewSchemeChanged)
    EVT_COMMAND(wxID_ANY, zvkEVT_QZR_IMAGE_SECTORS_CHANGED, zvkQZRVideoWindow::OnSectorsChanged)
    EVT_COMMAND(wxID_ANY, zvkEVT_QZR_IMAGE_CENTER_CHANGED, zvkQZRVideoWindow::OnCentreChanged)
    EVT_TIMER(wxID_ANY, zvkQZRVideoWindow::OnTimer)
    EVT_COMMAND(wxID_ANY, zvkEVT_POPUP_MENU_OPENING, zvkQZRVideoWindow::OnPopupOpening)
    EVT_MENU(zvkIds.VideoPrintCurrentFrame.GetId(), zvkQZRVideoWindow::OnPrintCurrentFrame)
    EVT_MENU(zvkIds.VideoPrintSelectedFrames.GetId(), zvkQZRVideoWindow::OnPrintSelectedFrames)
    EVT_MENU(zvkIds.VideoView.GetId(), zvkQZRVideoWindow::OnView)
    EVT_MENU(zvkIds.VideoViewCurrentFrame.GetId(), zvkQZRVideoWindow::OnViewCurrentFrame)
wxEND_EVENT_TABLE()

zvkQZRVideoWindow::zvkQZRVideoWindow(wxWindow* parent, int style, const std::string& title, wxWindowID id,
                                     const wxPoint& position, const wxSize& size)
    : zvkQZRDataWindow(parent, style, title, id, position, size)
{
    zvkQZRDataWindowInterior* interior = GetInterior();
    const wxColour background = interior->GetBackgroundColour();
    // Either strip can be left out by style, which is why the other methods test its pointer
    // before use.
    if (!(style & zvkDW_NO_VIDEO_CONTROLLER)) {
        m_controller = new zvkQZRVideoWindowController(interior, wxID_ANY);
        m_controller->SetBackgroundColour(background);
        GetExtrasSizer()->Add(m_controller, 0, wxEXPAND | wxTOP, extrasBorder);
    }
    if (!(style & zvkDW_NO_VIEW_SCHEME_PANEL)) {
        m_viewSchemePanel = new zvkQZRViewSchemePanel(interior, wxID_ANY, viewSchemePanelOptions);
        m_viewSchemePanel->SetBackgroundColour(background);
        GetExtrasSizer()->Add(m_viewSchemePanel, 0, wxEXPAND | wxTOP, extrasBorder);
    }
    UpdateLayout();
    // With no video loaded yet, this disables the strips.
    UpdateControls();
}

zvkQZRVideoWindow::~zvkQZRVideoWindow()
{
    // Stop returns at once when no file is set, so the reset has to come second or the timer would
    // be left running.
    Stop();
    m_video.Reset();
}

// The pointer is to a member of this window: it must not be deleted or kept beyond the window's
// life.
zvkAVIFile* zvkQZRVideoWindow::GetAVIFile()
{
    return m_video.IsFileSet() ? &m_video : nullptr;
}

// Zero without a file. The result is unsigned, so code that computes the count minus one must
// first be sure that a video is loaded.
unsigned zvkQZRVideoWindow::GetFrameCount() const
{
    return m_video.IsFileSet() ? static_cast<unsigned>(m_video.GetFrameCount()) : 0;
}

// The panel has to get the attributes before ShowFrame, which copies the panel's settings back
// into m_frameAttributes; in the other order the new ones would be lost.
void zvkQZRVideoWindow::SetAttributes(const zvkQZRAttributes& attributes)
{
    m_frameAttributes = attributes;
    GetImagePanel()->SetAttributes(attributes);
    syncViewSchemePanel(attributes.GetViewScheme());
    ShowFrame(m_currentFrame);
}

// The current frame is read again from the file with the new filter, whereas centring and
// calibration go to the panel without a new read.
void zvkQZRVideoWindow::SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter)
{
    m_frameAttributes.SetNoiseFilter(noiseFilter);
    GetImagePanel()->SetNoiseFilter(noiseFilter);
    ShowFrame(m_currentFrame);
}

void zvkQZRVideoWindow::SetCentering(const zvkQZRCenteringMethodParameters& centering)
{
    m_frameAttributes.SetCenteringMethod(centering);
    GetImagePanel()->SetCenteringMethod(centering);
}

void zvkQZRVideoWindow::SetCalibration(const zvkQZRCalibration& calibration)
{
    m_frameAttributes.SetCalibration(calibration);
    GetImagePanel()->SetCalibration(calibration);
}

void zvkQZRVideoWindow::SetCenter(int x, int y)
{
    GetImagePanel()->SetCenter(x, y);
    // The centre is read back from the image rather than taken from the arguments, so the frame
    // attributes hold what the panel holds.
    takeCentre();
}

// The reset values are known to the panel alone, so centre, semiaxes and angle are all copied back
// from its image.
void zvkQZRVideoWindow::ResetEllipse()
{
    GetImagePanel()->ResetGeometry();
    takeCentre();
    takeSemiaxes();
    takeAngle();
}

void zvkQZRVideoWindow::SetEllipseSemiaxes(int a, int b)
{
    GetImagePanel()->SetEllipseSemiaxes(a, b);
    takeSemiaxes();
}

void zvkQZRVideoWindow::SetEllipseAngle(double angle)
{
    GetImagePanel()->SetOrientation(angle);
    takeAngle();
}

void zvkQZRVideoWindow::SetViewScheme(const zvkQZRViewSchemeParameters& viewScheme)
{
    GetImagePanel()->SetViewScheme(viewScheme);
    m_frameAttributes.SetViewScheme(viewScheme);
    if (m_viewSchemePanel)
        m_viewSchemePanel->SetViewScheme(viewScheme);
}

void zvkQZRVideoWindow::SetSectorSet(const zvkQZRSectorSet& sectorSet)
{
    GetImagePanel()->SetSectorSet(sectorSet);
    m_frameAttributes.SetSectorSet(sectorSet);
    // The button is set from the sectors of the panel's image, so the panel must have the new set
    // by now.
    syncSectorsButton();
    ShowFrame(m_currentFrame);
}

void zvkQZRVideoWindow::takeCentre()
{
    m_frameAttributes.SetCentre(GetImage().GetAttributes().GetCentre(), 0);
}

void zvkQZRVideoWindow::takeSemiaxes()
{
    m_frameAttributes.SetEllipseSemiaxes(GetImage().GetAttributes().GetEllipseSemiaxes(), 0);
}

void zvkQZRVideoWindow::takeAngle()
{
    m_frameAttributes.SetOrientation(GetImage().GetAttributes().GetAngle());
}

void zvkQZRVideoWindow::syncViewSchemePanel(const zvkQZRViewSchemeParameters& viewScheme)
{
    if (!m_viewSchemePanel)
        return;
    m_viewSchemePanel->SetViewScheme(viewScheme);
    syncSectorsButton();
}

void zvkQZRVideoWindow::syncSectorsButton()
{
    if (m_viewSchemePanel)
        zvkShowSectorsButtonFor(*m_viewSchemePanel, GetImage().GetAttributes().GetSectorSet(), *GetExtrasSizer());
}

// Opens the file and merges its trailer into the settings in force. The trailer waits in a local
// until the file proves usable, so a failed open leaves m_frameAttributes unchanged.
bool zvkQZRVideoWindow::OpenVideo(const std::string& path)
{
    zvkQZRAttributes trailer;
    trailer.ReadFromFile(path);
    if (!m_video.SetFile(path, 0, true))
        return false;
    // Every frame index below assumes at least one frame.
    if (m_video.GetFrameCount() <= 0) {
        m_video.Reset();
        return false;
    }
    m_frameAttributes.SetFrom(trailer);
    return true;
}

bool zvkQZRVideoWindow::Load()
{
    if (!OpenVideo(GetFilePath())) {
        // A failed open also ends the video loaded before; with none loaded there is nothing to
        // undo.
        if (!m_videoPath.empty())
            Unload();
        return false;
    }
    // Set before UpdateControls, which takes an empty path to mean that no video is loaded and
    // would disable the controls.
    m_videoPath = GetFilePath();
    m_currentFrame = 0;
    UpdateControls();
    // ShowFrame copies the panel's settings into m_frameAttributes, so the trailer's settings must
    // reach the panel first.
    GetImagePanel()->SetAttributes(m_frameAttributes);
    syncSectorsButton();
    ShowFrame(0);
    return true;
}

void zvkQZRVideoWindow::Unload()
{
    // Comes before the reset, because Stop does nothing once the file is gone.
    Stop();
    if (m_controller)
        m_controller->SetPosition(0);
    m_video.Reset();
    // Cleared before UpdateControls: with a path still set and no frames left, the count minus one
    // there would wrap round to a huge number.
    m_videoPath.clear();
    m_currentFrame = 0;
    UpdateControls();
}

// Gives an empty image for an index past the end, and so for any index while no file is set.
zvkQZRImage zvkQZRVideoWindow::GetFrameImage(unsigned index)
{
    zvkQZRImage image;
    if (index >= GetFrameCount())
        return image;
    image.SetAttributes(m_frameAttributes);
    zvkAVIFrame frame = m_video.GetFrame(static_cast<std::int32_t>(index));
    image.FromPackedDIB(frame.GetData(), frame.GetSize(), false);
    // Released after the image has been built from the frame's bytes.
    frame.Release();
    return image;
}

// Does nothing without frames. An index past the end shows the last frame: with 10 frames, 12
// becomes 9.
void zvkQZRVideoWindow::ShowFrame(unsigned index)
{
    const unsigned count = GetFrameCount();
    if (count == 0)
        return;
    m_currentFrame = index < count ? index : count - 1;
    // What was set or edited on the shown frame goes on to the next.
    m_frameAttributes = GetImage().GetAttributes();
    // GetFrameImage puts m_frameAttributes on the new image, so they had to be taken from the old
    // one before this call.
    GetImagePanel()->SetImage(GetFrameImage(m_currentFrame), true);
    SetImageFromFile(true);
}

// Handles three states: without a video the strips are off, during playback the controller stays
// on while the strip and mouse editing are off, and at rest everything is on.
void zvkQZRVideoWindow::UpdateControls()
{
    if (m_videoPath.empty()) {
        if (m_controller) {
            m_controller->Enable(false);
            m_controller->ShowPositionLabel(false);
        }
        if (m_viewSchemePanel)
            m_viewSchemePanel->Enable(false);
        return;
    }
    if (m_controller) {
        m_controller->Enable(true);
        m_controller->ShowPositionLabel(true);
    }
    if (IsPlaying()) {
        if (m_viewSchemePanel)
            m_viewSchemePanel->Enable(false);
        GetImagePanel()->ClearEditable();
    } else {
        if (m_viewSchemePanel)
            m_viewSchemePanel->Enable(true);
        GetImagePanel()->SetEditable(true, false);
        // Playing cleared this with the editing.
        GetImagePanel()->SetSectorEdgesEditable((GetStyle() & zvkDW_EDIT_SECTOR_EDGES) != 0);
    }
    const unsigned count = GetFrameCount();
    // OpenVideo refuses a file without frames, so the count is at least one here and the
    // subtraction does not wrap.
    if (m_currentFrame >= count - 1)
        m_currentFrame = count - 1;
    if (m_controller) {
        m_controller->SetFramesCount(count);
        m_controller->SetPosition(m_currentFrame);
    }
}

// Without a video a request to enable counts as one to disable. The base class is not called, so
// the window itself keeps its enabled state.
bool zvkQZRVideoWindow::Enable(bool enable)
{
    if (m_videoPath.empty())
        enable = false;
    // Stop ends in UpdateControls, which turns the strip and the editing on again, so it has to
    // run before the lines that turn them off.
    if (!enable)
        Stop();
    GetImagePanel()->SetEditable(enable, false);
    if (m_viewSchemePanel)
        m_viewSchemePanel->Enable(enable);
    if (m_controller)
        m_controller->Enable(enable);
    return true;
}

// Goes straight to the parent's handler and not through this window's own, whose table would send
// the same event types to OnPlay and OnStop. The call returns after the parent has handled the
// event.
void zvkQZRVideoWindow::tellParent(wxEventType type)
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    parent->GetEventHandler()->ProcessEvent(event);
}

// Does nothing without a file or while a timer exists, so a second call neither starts a second
// timer nor acquires the file twice.
void zvkQZRVideoWindow::Play()
{
    if (!m_video.IsFileSet() || m_timer)
        return;
    // The parent hears of the start before the timer exists and before the frame changes.
    tellParent(zvkEVT_VIDEO_PLAY);
    m_timer = new wxTimer(this, wxID_ANY);
    // Frames are read one after the other: the file stays open meanwhile.
    m_video.Acquire();
    // Playing from the last frame starts over: with 10 frames, index 9 goes back to 0.
    if (m_currentFrame == GetFrameCount() - 1)
        ShowFrame(0);
    if (m_controller)
        m_controller->SetPlaying(true);
    m_timer->Start(zvkGetVideoTimerInterval(m_video.GetFramePeriod()), wxTIMER_CONTINUOUS);
    UpdateControls();
}

// Undoes Play in full and does nothing when no timer exists, so callers need not ask first.
void zvkQZRVideoWindow::Stop()
{
    if (!m_video.IsFileSet() || !m_timer)
        return;
    m_timer->Stop();
    delete m_timer;
    // Cleared before the parent is told, so a handler there that calls Stop again returns at once.
    m_timer = nullptr;
    if (m_controller)
        m_controller->SetPlaying(false);
    m_video.Release();
    tellParent(zvkEVT_VIDEO_STOP);
    UpdateControls();
}

void zvkQZRVideoWindow::OnTimer(wxTimerEvent&)
{
    if (s_inTick)
        return;
    s_inTick = true;
    // With 10 frames the ticks lead up to index 9, and the tick after that stops the playback, so
    // the last frame stays on view.
    if (m_currentFrame < GetFrameCount() - 1) {
        ++m_currentFrame;
        ShowFrame(m_currentFrame);
        UpdateControls();
    } else {
        Stop();
    }
    s_inTick = false;
}

// Makes a strip's event look as if it came from this window, then skips it so that it travels on
// to the parent.
void zvkQZRVideoWindow::retarget(wxCommandEvent& event)
{
    event.SetId(GetId());
    event.SetEventObject(this);
    event.Skip();
}

void zvkQZRVideoWindow::OnPosition(wxCommandEvent& event)
{
    if (!m_videoPath.empty() && m_controller) {
        // ShowFrame brings a position past the end back to the last frame, and UpdateControls then
        // returns the corrected value to the controller.
        m_currentFrame = m_controller->GetPosition();
        ShowFrame(m_currentFrame);
        UpdateControls();
    }
    retarget(event);
}

// The event is not skipped: Play sends the parent one of its own, which would otherwise arrive
// twice.
void zvkQZRVideoWindow::OnPlay(wxCommandEvent&)
{
    if (!IsPlaying())
        Play();
}

// Ends here for the same reason as in OnPlay, since Stop tells the parent itself.
void zvkQZRVideoWindow::OnStop(wxCommandEvent&)
{
    if (IsPlaying())
        Stop();
}

void zvkQZRVideoWindow::OnNextFrame(wxCommandEvent& event)
{
    if (!m_videoPath.empty()) {
        // On the last frame the index stays where it is, and the same frame is shown again.
        if (m_currentFrame < GetFrameCount() - 1)
            ++m_currentFrame;
        ShowFrame(m_currentFrame);
        UpdateControls();
    }
    retarget(event);
}

// Without a controller nothing keeps this event from coming on the first
// frame, where a step back would wrap to the last one.
void zvkQZRVideoWindow::OnPrevFrame(wxCommandEvent& event)
{
    if (!m_videoPath.empty() && m_currentFrame > 0) {
        ShowFrame(m_currentFrame - 1);
        UpdateControls();
    }
    retarget(event);
}

// SetViewScheme passes the strip's scheme to the panel and the frame attributes; without a video
// the change is ignored.
void zvkQZRVideoWindow::OnViewSchemeChanged(wxCommandEvent&)
{
    if (m_viewSchemePanel && !m_videoPath.empty())
        SetViewScheme(m_viewSchemePanel->GetViewScheme());
}

// The image already holds the edit. Copying it here keeps m_frameAttributes right for a
// GetFrameImage call that comes before the next ShowFrame.
void zvkQZRVideoWindow::OnSectorsChanged(wxCommandEvent& event)
{
    takeSemiaxes();
    takeAngle();
    event.Skip();
}

void zvkQZRVideoWindow::OnCentreChanged(wxCommandEvent& event)
{
    takeCentre();
    event.Skip();
}

void zvkQZRVideoWindow::OnPopupOpening(wxCommandEvent& event)
{
    // The menu about to open comes as the event's client data; the cast is unchecked, so the
    // sender must pass a zvkMenu or null.
    auto* menu = static_cast<zvkMenu*>(event.GetClientData());
    if (!menu || !HasImage())
        return;
    menu->Append(zvkIds.VideoPrintCurrentFrame.GetId(), zvkTranslate(dictionary, "PopupPrintCurrentFrame"),
                 zvkPopupGroup3);
    menu->Append(zvkIds.VideoPrintSelectedFrames.GetId(), zvkTranslate(dictionary, "PopupPrintSelectedFrames"),
                 zvkPopupGroup3);
    menu->Append(zvkIds.VideoView.GetId(), zvkTranslate(dictionary, "PopupView"), zvkPopupGroup4);
    menu->Append(zvkIds.VideoViewCurrentFrame.GetId(), zvkTranslate(dictionary, "PopupViewCurrentFrame"),
                 zvkPopupGroup4);
}

void zvkQZRVideoWindow::OnView(wxCommandEvent& /*event*/)
{
    if (!HasImage())
        return;
    // The viewer opens the video with the settings in force here.
    zvkQZRVideoDialog dialog(wxTheApp->GetTopWindow(), GetFilePath(), GetImage().GetAttributes());
    dialog.ShowModal();
}

void zvkQZRVideoWindow::OnViewCurrentFrame(wxCommandEvent& /*event*/)
{
    if (!HasImage())
        return;
    // Frame indices start at 0 but the title counts from 1, so the first of 10 frames is given as
    // 1 and the last as 10.
    const std::string title = zvkTranslatedString(dictionary, "CurrentFrameDialogTitle")
                                  .SetArg("FileName", GetFilePath())
                                  .SetArg("CurrentFrame", static_cast<int>(m_currentFrame + 1))
                                  .SetArg("TotalFramesNumber", static_cast<int>(GetFrameCount()))
                                  .GetText();
    zvkQZRImageDialog dialog(wxTheApp->GetTopWindow(), title, GetImage());
    dialog.ShowModal();
}

/*
 * Adds a preview to the file dialog: a selected AVI plays in a small player, a BMP is shown as a
 * still picture, and either gets a table of its properties. UpdatePreview notices a new path,
 * clears the old preview and hands over to showVideo or showImage. Buttons and slider act on the
 * player through play, stop and seek, while the player's own events come back through onVideoMode
 * and onVideoPosition to keep the controls in step. A null m_picture means that the controls do
 * not exist, and the entry points then do nothing.
 */
#include "container/gui/qzr_file_dialog.h"

#include "container/file_preview_layout.h"
#include "container/gui/avi_extraction_dialog.h"
#include "container/gui/preview_picture.h"
#include "container/gui/video_player.h"
#include "foundation/file_system.h"
#include "foundation/find_file.h"
#include "foundation/path_split.h"
#include "foundation/translated_string.h"
#include "foundation/upper_case.h"
#include "imaging/qzr_image.h"
#include "uikit/pictures.h"
#include "uikit/quantity_text.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_rect.h"
#include "uikit/wx_string.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* dictionary = "tr_QZRFileDialog";

std::string text(const char* key)
{
    return zvkTranslate(dictionary, key);
}

std::string decimal(long value)
{
    // Large enough for a 64-bit long: 19 digits, a sign and the closing zero take 21 characters.
    char digits[24];
    std::snprintf(digits, sizeof digits, "%ld", value);
    return digits;
}

// Puts the name together again from its parts. UpdatePreview passes the extension in upper case,
// so clip.avi is listed as clip.AVI.
std::string fileName(const std::string& name, const std::string& extension)
{
    return extension.empty() ? name : name + "." + extension;
}

// The extraction dialog on the video, over the open file dialog, which waits
// disabled until it is gone.
void extractFrames(wxWindow* fileDialog, const std::string& video)
{
    fileDialog->Disable();
    {
        // The block ends the extraction dialog's life before the file dialog is enabled and raised
        // again.
        zvkAVIExtractionDialog extraction(fileDialog);
        extraction.AddFile(video);
        extraction.ShowModal();
    }
    fileDialog->Enable();
    fileDialog->Raise();
}

// Takes the pointer by reference and leaves it null, so a second call does nothing.
template <class Window>
void destroy(Window*& window)
{
    if (window != nullptr)
        window->Destroy();
    window = nullptr;
}

} // namespace

// The last mode starts as not ready, so the first mode event cannot be mistaken for the end of
// playing.
QZRFileDialog::QZRFileDialog(wxWindow* parent, const std::string& caption, unsigned style, const wxPoint& position)
    : zvkFileDialogBase(parent, caption, style, position), m_lastVideoMode(zvkVIDEO_MODE_NOT_READY)
{
}

QZRFileDialog::~QZRFileDialog() = default;

// Builds the controls in the order their sizes depend on: the slider and the buttons first,
// because the layout needs their best height, then the layout, then the picture and what lies in
// it. The video controls start hidden, as nothing is selected yet.
void QZRFileDialog::CreatePreviewControls(const wxRect& client, const wxRect& typeBox, const wxRect& nameBox,
                                          const wxRect& placeholder, const wxFont& font)
{
    wxWindow* parent = GetPreviewParent();
    m_startIcon = zvkLoadBitmap("START_ICON", wxBITMAP_TYPE_ICO);
    m_stopIcon = zvkLoadBitmap("STOP_ICON", wxBITMAP_TYPE_ICO);
    m_nextFrameIcon = zvkLoadBitmap("NEXT_FRAME_ICON", wxBITMAP_TYPE_ICO);
    m_previousFrameIcon = zvkLoadBitmap("PREV_FRAME_ICON", wxBITMAP_TYPE_ICO);
    m_frameBox = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_READONLY | wxTE_CENTRE | wxBORDER_SUNKEN);
    m_slider = new wxSlider(parent, wxID_ANY, 1, 1, 2, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL);
    m_previousFrame = new wxBitmapButton(parent, zvkID_FILE_DIALOG_PREV_FRAME, m_previousFrameIcon);
    m_playStop = new wxBitmapButton(parent, zvkID_FILE_DIALOG_PLAY_STOP, m_startIcon);
    m_nextFrame = new wxBitmapButton(parent, zvkID_FILE_DIALOG_NEXT_FRAME, m_nextFrameIcon);
    m_extract = new wxButton(parent, zvkID_FILE_DIALOG_EXTRACT, zvkToWxString(text("BtnExtractFrames")));
    for (wxWindow* window :
         {static_cast<wxWindow*>(m_frameBox), static_cast<wxWindow*>(m_previousFrame),
          static_cast<wxWindow*>(m_playStop), static_cast<wxWindow*>(m_nextFrame), static_cast<wxWindow*>(m_extract)})
        window->SetFont(font);

    // The toolkit's slider and icon buttons need more than 20 pixels here:
    // the rows under the picture take what they need.
    const int controlHeight = std::max(m_slider->GetBestSize().y, m_playStop->GetBestSize().y);
    const zvkFilePreviewLayout layout = zvkLayOutFilePreview(zvkFromWxRect(client), zvkFromWxRect(typeBox),
                                                             zvkFromWxRect(nameBox), zvkFromWxRect(placeholder),
                                                             controlHeight);
    const wxRect pictureRect = zvkToWxRect(layout.picture);
    m_picture = new zvkPreviewPicture(parent, pictureRect.GetPosition(), pictureRect.GetSize());
    // Kept because the blank panel and the player cover exactly this area, and showImage later
    // scales its picture to it.
    m_pictureClientSize = m_picture->GetClientSize();
    m_picture->Bind(zvkEVT_VIDEO_PLAYER_MODE, &QZRFileDialog::onVideoMode, this);
    m_picture->Bind(zvkEVT_VIDEO_PLAYER_POSITION, &QZRFileDialog::onVideoPosition, this);
    m_blank = new wxPanel(m_picture, wxID_ANY, wxPoint(0, 0), m_pictureClientSize);
    m_blank->Hide();
    m_player = new zvkVideoPlayer(m_picture, m_video);
    m_player->SetSize(0, 0, m_pictureClientSize.x, m_pictureClientSize.y);

    m_frameBox->SetSize(zvkToWxRect(layout.frameBox));
    m_slider->SetSize(zvkToWxRect(layout.slider));
    m_previousFrame->SetSize(zvkToWxRect(layout.previousFrame));
    m_playStop->SetSize(zvkToWxRect(layout.playStop));
    m_nextFrame->SetSize(zvkToWxRect(layout.nextFrame));
    m_extract->SetSize(zvkToWxRect(layout.extract));
    showVideoControls(false);

    const wxRect listRect = zvkToWxRect(layout.list);
    m_list = new wxListCtrl(parent, wxID_ANY, listRect.GetPosition(), listRect.GetSize(),
                            wxLC_REPORT | wxBORDER_SUNKEN);
    // The two columns share the width inside the border: 300 pixels give 150 each.
    const int column = m_list->GetClientSize().x / 2;
    m_list->AppendColumn(zvkToWxString(text("LblParameterName")), wxLIST_FORMAT_LEFT, column);
    m_list->AppendColumn(zvkToWxString(text("LblParameterValue")), wxLIST_FORMAT_LEFT, column);
    m_list->SetFont(font);
}

// Safe to call twice, since a null m_picture ends it at once. Playback is stopped first, while the
// play button and the player that stop() touches still exist.
void QZRFileDialog::DestroyPreviewControls()
{
    if (m_picture == nullptr)
        return;
    stop();
    m_player->Close();
    // After the player has been closed, because it plays from this reader.
    m_video.Reset();
    // Unbound before the windows go, so that no late player event reaches handlers that use the
    // destroyed controls.
    m_picture->Unbind(zvkEVT_VIDEO_PLAYER_MODE, &QZRFileDialog::onVideoMode, this);
    m_picture->Unbind(zvkEVT_VIDEO_PLAYER_POSITION, &QZRFileDialog::onVideoPosition, this);
    // The blank panel and the player go with the picture.
    m_blank = nullptr;
    m_player = nullptr;
    destroy(m_picture);
    destroy(m_list);
    destroy(m_slider);
    destroy(m_frameBox);
    destroy(m_previousFrame);
    destroy(m_nextFrame);
    destroy(m_playStop);
    destroy(m_extract);
}

void QZRFileDialog::DeletePreviewIcons()
{
    m_startIcon = wxBitmap();
    m_stopIcon = wxBitmap();
    m_nextFrameIcon = wxBitmap();
    m_previousFrameIcon = wxBitmap();
}

void QZRFileDialog::ShowPreviewControls()
{
    if (m_picture == nullptr)
        return;
    m_list->Show();
    m_picture->Show();
}

void QZRFileDialog::HidePreviewControls()
{
    if (m_picture == nullptr)
        return;
    m_list->Hide();
    m_picture->Hide();
}

// Shows or hides the player together with its controls. The picture and the list are left alone,
// as a still image needs them too.
void QZRFileDialog::showVideoControls(bool show)
{
    for (wxWindow* window :
         {static_cast<wxWindow*>(m_player), static_cast<wxWindow*>(m_slider), static_cast<wxWindow*>(m_frameBox),
          static_cast<wxWindow*>(m_previousFrame), static_cast<wxWindow*>(m_playStop),
          static_cast<wxWindow*>(m_nextFrame), static_cast<wxWindow*>(m_extract)})
        window->Show(show);
}

void QZRFileDialog::UpdatePreview()
{
    if (m_picture == nullptr)
        return;
    // The path is taken whole, however long.
    const std::string path = GetSelectedPath();
    std::string name;
    std::string extension;
    zvkSplitPath(path, nullptr, &name, &extension);
    // Only "AVI" and "BMP" count, so upper-casing the letters a to z is enough.
    extension = zvkToUpperAscii(extension);
    // The same selection reported again must not restart a playing video or reload an image.
    if (path == m_previewedPath)
        return;
    // Also empties m_previewedPath, so a file of another type leaves no path behind and the
    // preview simply stays blank.
    ClearPreview();
    // Redrawn now, so that the old preview is gone from the screen before a possibly slow file is
    // opened.
    if (wxDialog* window = GetOpenWindow())
        zvkRedrawWindow(window, false);
    if (path.empty() || !zvkFileExists(path))
        return;
    if (extension == "AVI")
        showVideo(path, name, extension);
    else if (extension == "BMP")
        showImage(path, name, extension);
}

void QZRFileDialog::showVideo(const std::string& path, const std::string& name, const std::string& extension)
{
    // Noted before opening, so a video that cannot be opened is not tried again while it stays
    // selected. showImage notes its path only on success, so a bad picture is tried again at the
    // next update.
    m_previewedPath = path;
    // One reader plays the video and lists it: what it cannot open is neither.
    if (!m_video.SetFile(path, 0, true))
        return;
    m_blank->Hide();
    showVideoControls(true);
    m_player->Open();
    // The slider counts from 1 and the player from 0: 240 frames give a range of 1 to 240. The
    // length is known only once the player is open.
    m_slider->SetRange(1, m_player->GetLength());
    play();

    addRow("LblFileName", fileName(name, extension));
    addRow("LblFileSize", zvkFormatByteSize(m_video.GetFileSize(), zvkKilobytes));
    addRow("LblFileType", text("AVIFileType"));
    addRow("LblFrameWidth", decimal(m_video.GetFrameWidth()));
    addRow("LblFrameHeight", decimal(m_video.GetFrameHeight()));
    addRow("LblFramesNumber", decimal(m_video.GetFrameCount()));
    addRow("LblVideoTimeLength", zvkFormatDuration(static_cast<std::uint32_t>(m_video.GetDuration()), false, true));
    addRow("LblFrameRate", decimal(m_video.GetFrameRate()) + " " + text("FramesPerSecond"));
    addRow("LblFrameInterval", zvkFormatDuration(static_cast<std::uint32_t>(m_video.GetFramePeriod()), false, true));
}

void QZRFileDialog::showImage(const std::string& path, const std::string& name, const std::string& extension)
{
    zvkQZRImage image;
    if (!image.LoadFromFile(path))
        return;
    // Taken from the loaded image, not the resized one, so the list shows the file's own
    // dimensions.
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const zvkImage stretched = image.GetResized(m_pictureClientSize.x, m_pictureClientSize.y);
    if (stretched.IsEmpty())
        return;
    const wxBitmap bitmap = stretched.CreateHBITMAP();
    if (!bitmap.IsOk())
        return;
    // Reached only when the bitmap is ready; after any earlier failure the blank panel that
    // ClearPreview showed stays in place.
    m_blank->Hide();
    m_picture->SetBitmap(bitmap);
    // Kept as for a video, so that the same selection again changes nothing.
    m_previewedPath = path;
    addRow("LblFileName", fileName(name, extension));
    if (zvkFileExists(path))
        addRow("LblFileSize", zvkFormatByteSize(zvkGetFileSize(path), zvkKilobytes));
    addRow("LblFileType", text("QZRImageFileType"));
    addRow("LblImageWidth", decimal(width));
    addRow("LblImageHeight", decimal(height));
}

// Inserting at the current count appends the row, and the index returned is needed to fill its
// second column.
void QZRFileDialog::addRow(const char* labelKey, const std::string& value)
{
    const long row = m_list->InsertItem(m_list->GetItemCount(), zvkToWxString(text(labelKey)));
    m_list->SetItem(row, 1, zvkToWxString(value));
}

// Brings the preview back to its empty state. Stopping and closing the player come before the
// reader is reset, and the blank panel then covers the picture.
void QZRFileDialog::ClearPreview()
{
    if (m_picture == nullptr)
        return;
    stop();
    m_player->Close();
    m_video.Reset();
    showVideoControls(false);
    m_blank->Show();
    m_picture->SetBitmap(wxBitmap());
    m_previewedPath.clear();
    m_list->DeleteAllItems();
}

// The single frame buttons are disabled while playing, matching OnPreviewMessage, which does not
// step then.
void QZRFileDialog::play()
{
    if (m_playing)
        return;
    m_playStop->SetBitmap(m_stopIcon);
    m_previousFrame->Disable();
    m_nextFrame->Disable();
    // Set before Play, so that position events from the start of playback are already read as
    // those of a playing video.
    m_playing = true;
    m_player->Play();
}

void QZRFileDialog::stop()
{
    if (!m_playing)
        return;
    m_playStop->SetBitmap(m_startIcon);
    m_previousFrame->Enable();
    m_nextFrame->Enable();
    // Cleared before Stop: the mode change that follows may lead onVideoMode to call stop() again,
    // and that call then returns at once.
    m_playing = false;
    m_player->Stop();
}

int QZRFileDialog::currentFrame() const
{
    const int length = m_player->GetLength();
    const int position = m_player->GetPosition();
    // Compared as unsigned, a negative position becomes huge and fails the test like one past the
    // end. With 240 frames, 57 stays 57, while -1 and 240 both give 239.
    return static_cast<unsigned>(position) < static_cast<unsigned>(length) ? position : length - 1;
}

// Limits the frame at the upper end only: with 240 frames, stepping on from 239 asks for 240 and
// seeks 239 again.
void QZRFileDialog::seek(int frame)
{
    const int length = m_player->GetLength();
    // -1 stands for the start, as the system's video window has it.
    m_player->Seek(frame < length ? frame : length - 1);
}

void QZRFileDialog::seekToSlider()
{
    const int length = m_player->GetLength();
    // Turns the slider's count from 1 into the player's count from 0, so slider value 57 seeks
    // frame 56. The result is then held between the first and the last frame.
    int frame = m_slider->GetValue() - 1;
    if (frame < 0)
        frame = 0;
    if (frame >= length)
        frame = length - 1;
    seek(frame);
}

// Returns true for events that belong to the preview and are dealt with, and false for those left
// to the file dialog.
bool QZRFileDialog::OnPreviewMessage(wxEvent& event)
{
    if (m_picture == nullptr)
        return false;
    if (event.GetEventType() == wxEVT_BUTTON) {
        switch (event.GetId()) {
        case zvkID_FILE_DIALOG_NEXT_FRAME:
            // While playing, the step is dropped but the event still counts as handled.
            if (!m_playing)
                seek(currentFrame() + 1);
            return true;
        case zvkID_FILE_DIALOG_PREV_FRAME:
            if (!m_playing)
                seek(currentFrame() - 1);
            return true;
        case zvkID_FILE_DIALOG_PLAY_STOP:
            if (m_playing)
                stop();
            else
                play();
            return true;
        case zvkID_FILE_DIALOG_EXTRACT:
            extractFrames(GetOpenWindow(), GetSelectedPath());
            return true;
        default:
            return false;
        }
    }
    if (event.GetEventObject() != m_slider)
        return false;
    // Every event of the slider is taken, but only a change of value moves the video, and only
    // while it stands still.
    if (event.GetEventType() == wxEVT_SLIDER && !m_playing)
        seekToSlider();
    return true;
}

void QZRFileDialog::onVideoMode(wxCommandEvent& event)
{
    // Example: the change from playing to stopped at the last frame calls stop(), which resets the
    // button's icon and enables the frame buttons. After a press on the stop button m_playing is
    // already false, and the same call has no effect.
    const int mode = event.GetInt();
    // Leaving the playing mode by itself means the end was reached.
    if (mode != zvkVIDEO_MODE_PLAYING && m_lastVideoMode == zvkVIDEO_MODE_PLAYING)
        stop();
    m_lastVideoMode = mode;
}

void QZRFileDialog::onVideoPosition(wxCommandEvent& event)
{
    const int length = m_player->GetLength();
    // A standing video's position gets 1 added, so frame 56 shows as 57; while playing the number
    // is shown as it comes, with 0 raised to 1. Anything past the length, or negative, becomes the
    // length.
    int shown = m_playing ? event.GetInt() : event.GetInt() + 1;
    if (shown == 0)
        shown = 1;
    if (static_cast<unsigned>(shown) > static_cast<unsigned>(length))
        shown = length;
    // Neither ChangeValue nor the slider's SetValue sends an event, so showing a position does not
    // come back as a request to seek.
    m_frameBox->ChangeValue(zvkToWxString(decimal(shown)));
    m_slider->SetValue(shown);
}

// Registers a function that serves each request with a dialog of its own. Filters are added before
// the index that selects one of them.
void zvkInstallFileDialogProvider()
{
    zvkSetFileDialogProvider([](const zvkFileDialogRequest& request) {
        QZRFileDialog dialog(request.parent, request.title, request.style);
        for (const auto& [description, pattern] : request.filters)
            dialog.AddFilter(description, pattern);
        dialog.SetFilterIndex(request.filterIndex);
        dialog.SetPath(request.path);
        // An empty directory in the request leaves the dialog's own choice in place, including
        // what SetPath may have set.
        if (!request.directory.empty())
            dialog.SetDirectory(request.directory);
        zvkFileDialogResult result;
        result.answer = dialog.ShowModal();
        // Read while the dialog still exists, and whatever the answer was, so the receiver has to
        // look at the answer before using the paths.
        result.paths = dialog.GetPaths();
        result.directory = dialog.GetDirectory();
        result.filterIndex = dialog.GetFilterIndex();
        return result;
    });
}

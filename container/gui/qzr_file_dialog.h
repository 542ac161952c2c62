#pragma once
// The file dialog that the whole program opens: with the template style and
// the Preview check box on, the file selected is shown beside the standard
// controls. A QZR image becomes a picture with its name, size, type and
// dimensions; a video plays with frame stepping, its properties listed, and
// an Extract frames button; anything else leaves the preview empty.
#include "container/gui/file_dialog_base.h"
#include "media/avi_file.h"

#include <wx/bitmap.h>

class wxBitmapButton;
class wxButton;
class wxCommandEvent;
class wxListCtrl;
class wxPanel;
class wxSlider;
class wxTextCtrl;
class zvkPreviewPicture;
class zvkVideoPlayer;

inline constexpr int zvkID_FILE_DIALOG_NEXT_FRAME = 20009;
inline constexpr int zvkID_FILE_DIALOG_PREV_FRAME = 20010;
inline constexpr int zvkID_FILE_DIALOG_PLAY_STOP = 20011;
inline constexpr int zvkID_FILE_DIALOG_EXTRACT = 20012;

class QZRFileDialog : public zvkFileDialogBase {
public:
    QZRFileDialog(wxWindow* parent, const std::string& caption, unsigned style = 0,
                  const wxPoint& position = wxDefaultPosition);
    ~QZRFileDialog() override;

    // The preview's windows while the dialog is open, else null; for tests.
    zvkPreviewPicture* GetPicture() const { return m_picture; }
    wxPanel* GetBlankPanel() const { return m_blank; }
    zvkVideoPlayer* GetVideoPlayer() const { return m_player; }
    wxSlider* GetFrameSlider() const { return m_slider; }
    wxTextCtrl* GetFrameBox() const { return m_frameBox; }
    wxBitmapButton* GetPlayStopButton() const { return m_playStop; }
    wxBitmapButton* GetPreviousFrameButton() const { return m_previousFrame; }
    wxBitmapButton* GetNextFrameButton() const { return m_nextFrame; }
    wxButton* GetExtractButton() const { return m_extract; }
    wxListCtrl* GetInformationList() const { return m_list; }
    const std::string& GetPreviewedPath() const { return m_previewedPath; }
    bool IsPlaying() const { return m_playing; }
    // The icon of the play/stop button: START_ICON's or STOP_ICON's.
    const wxBitmap& GetStartIcon() const { return m_startIcon; }
    const wxBitmap& GetStopIcon() const { return m_stopIcon; }

protected:
    void DestroyPreviewControls() override;
    void DeletePreviewIcons() override;
    void CreatePreviewControls(const wxRect& client, const wxRect& typeBox, const wxRect& nameBox,
                               const wxRect& placeholder, const wxFont& font) override;
    void ShowPreviewControls() override;
    void HidePreviewControls() override;
    void UpdatePreview() override;
    void ClearPreview() override;
    bool OnPreviewMessage(wxEvent& event) override;

private:
    void showVideo(const std::string& path, const std::string& name, const std::string& extension);
    void showImage(const std::string& path, const std::string& name, const std::string& extension);
    void showVideoControls(bool show);
    void addRow(const char* labelKey, const std::string& value);

    void play();
    void stop();
    // The frame shown, within the video.
    int currentFrame() const;
    void seek(int frame);
    void seekToSlider();

    void onVideoMode(wxCommandEvent& event);
    void onVideoPosition(wxCommandEvent& event);

    zvkPreviewPicture* m_picture = nullptr;
    wxPanel* m_blank = nullptr;
    zvkVideoPlayer* m_player = nullptr;
    wxSlider* m_slider = nullptr;
    wxTextCtrl* m_frameBox = nullptr;
    wxBitmapButton* m_previousFrame = nullptr;
    wxBitmapButton* m_nextFrame = nullptr;
    wxBitmapButton* m_playStop = nullptr;
    wxButton* m_extract = nullptr;
    wxListCtrl* m_list = nullptr;
    wxBitmap m_startIcon;
    wxBitmap m_stopIcon;
    wxBitmap m_nextFrameIcon;
    wxBitmap m_previousFrameIcon;
    wxSize m_pictureClientSize;
    // The video the player plays and the list describes.
    zvkAVIFile m_video;
    int m_lastVideoMode;
    bool m_playing = false;
};

// Makes QZRFileDialog the provider of zvkRunFileDialog.
void zvkInstallFileDialogProvider();

#pragma once
// The data window of a dynamic capture: an AVI video whose frames are QZR
// images, shown one at a time. A timer plays it at the video's frame period;
// a controller under the picture steps and seeks. One attributes record
// serves every frame, so settings and edits made on the shown frame carry
// over to the others. The popup menu prints the shown frame, or a range of
// frames as a grid, through a print preview, and opens the video or the
// shown frame in a viewer of its own.
#include "imaging/qzr_attributes.h"
#include "media/avi_file.h"
#include "views/qzr_data_window.h"

#include <string>

class wxPrintDialogData;
class wxTimer;
class wxTimerEvent;
class zvkDocument;
class zvkQZRFrameRangeDialog;
class zvkQZRVideoWindowController;
class zvkQZRViewSchemePanel;

class zvkQZRVideoWindow : public zvkQZRDataWindow {
public:
    // Without zvkDW_NO_VIDEO_CONTROLLER a controller, without
    // zvkDW_NO_VIEW_SCHEME_PANEL a view-scheme strip, under the picture.
    zvkQZRVideoWindow(wxWindow* parent, int style, const std::string& title, wxWindowID id = wxID_ANY,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~zvkQZRVideoWindow() override;

    zvkAVIFile* GetAVIFile() override;
    void SetAttributes(const zvkQZRAttributes& attributes) override;
    void SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter) override;
    void SetCentering(const zvkQZRCenteringMethodParameters& centering) override;
    void SetCalibration(const zvkQZRCalibration& calibration) override;
    void SetCenter(int x, int y) override;
    void ResetEllipse() override;
    // A video is never turned.
    void Rotate180() override { }
    void SetEllipseSemiaxes(int a, int b) override;
    void SetEllipseAngle(double angle) override;
    void SetViewScheme(const zvkQZRViewSchemeParameters& viewScheme) override;
    void SetSectorSet(const zvkQZRSectorSet& sectorSet) override;
    // Opens the video at the file path and shows its first frame; false for
    // a file that is no readable video or has no frames.
    bool Load() override;
    void Unload() override;

    // The frame built with the window's attributes; empty when no video is
    // open, the index is past the end or the frame cannot be read.
    zvkQZRImage GetFrameImage(unsigned index);
    // Shows the frame (the last one for an index past the end), built with
    // the attributes of the frame shown so far.
    void ShowFrame(unsigned index);
    unsigned GetCurrentFrame() const { return m_currentFrame; }
    // 0 without a video.
    unsigned GetFrameCount() const;
    const std::string& GetVideoPath() const { return m_videoPath; }
    const zvkQZRAttributes& GetFrameAttributes() const { return m_frameAttributes; }

    // Playback tells the parent with zvkEVT_VIDEO_PLAY and zvkEVT_VIDEO_STOP
    // (id and object this window). Playing from the last frame starts over.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_timer != nullptr; }

    // Mouse editing, the view-scheme strip and the controller follow; a
    // window without a video counts as disabled, and disabling stops
    // playback. The window itself stays enabled.
    bool Enable(bool enable = true) override;

    // Printing. A landscape document headed by the video's path, or null
    // after "PrintingError".
    zvkDocument* CreateDocument(wxPrintDialogData* data);
    // One page with the shown frame.
    void PrintFrame(zvkDocument* document);
    // Grid pages of the frames first .. last (0-based, cut at the last
    // frame); nothing for a reversed range.
    void PrintFrames(zvkDocument* document, unsigned first, unsigned last);
    // The preview takes the document over.
    void ShowPreview(const wxPrintDialogData& data, zvkDocument* document);

    zvkQZRVideoWindowController* GetController() const { return m_controller; }
    zvkQZRViewSchemePanel* GetViewSchemePanel() const { return m_viewSchemePanel; }

protected:
    // Runs the range dialog of "Print selected frames" until it ends; its
    // answer.
    virtual int RunFrameRangeDialog(zvkQZRFrameRangeDialog& dialog);

private:
    bool OpenVideo(const std::string& path);
    void UpdateControls();
    // The strip shows the scheme, and its sectors button only while the
    // shown image has sectors.
    void syncViewSchemePanel(const zvkQZRViewSchemeParameters& viewScheme);
    void syncSectorsButton();
    // The panel image's geometry into the frame attributes.
    void takeCentre();
    void takeSemiaxes();
    void takeAngle();
    void tellParent(wxEventType type);
    void retarget(wxCommandEvent& event);
    std::string videoName() const;
    // The preview of a document with pages; one without goes.
    void previewOrDiscard(const wxPrintDialogData& data, zvkDocument* document);

    void OnPosition(wxCommandEvent& event);
    void OnPlay(wxCommandEvent& event);
    void OnStop(wxCommandEvent& event);
    void OnNextFrame(wxCommandEvent& event);
    void OnPrevFrame(wxCommandEvent& event);
    void OnViewSchemeChanged(wxCommandEvent& event);
    void OnSectorsChanged(wxCommandEvent& event);
    void OnCentreChanged(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnPopupOpening(wxCommandEvent& event);
    void OnPrintCurrentFrame(wxCommandEvent& event);
    void OnPrintSelectedFrames(wxCommandEvent& event);
    void OnView(wxCommandEvent& event);
    void OnViewCurrentFrame(wxCommandEvent& event);

    zvkAVIFile m_video;
    zvkQZRAttributes m_frameAttributes;
    std::string m_videoPath;
    unsigned m_currentFrame = 0;
    zvkQZRVideoWindowController* m_controller = nullptr;
    zvkQZRViewSchemePanel* m_viewSchemePanel = nullptr;
    wxTimer* m_timer = nullptr;

    // Shared by every video window: a tick that comes while one is handled
    // is dropped.
    static bool s_inTick;

    wxDECLARE_EVENT_TABLE();
};

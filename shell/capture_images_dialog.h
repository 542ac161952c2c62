#pragma once
// Shows the QZR images of one capture in the program's gallery: one tab per
// file set that lists images, each a gallery container sorted by finger,
// under the container page's settings row (view scheme, noise filter,
// centering, sectors), which every gallery follows. Corrections made in the
// galleries are written to the images only when the user says so on
// closing.
#include <wx/dialog.h>

#include <string>
#include <vector>

class wxBookCtrlEvent;
class wxButton;
class wxCloseEvent;
class wxKeyEvent;
class wxNotebook;
class zvkQZRCaptureStorage;
class zvkQZRContainer;
class zvkQZRContainerSettingsRow;

inline constexpr const char* zvkCaptureImagesDialogKind = "capture images dialog";

class zvkCaptureImagesDialog : public wxDialog {
public:
    // One gallery for each file set of the capture that lists images, as
    // many as the program works with; the title names the subject and the
    // capture. The images load when the viewer is shown.
    zvkCaptureImagesDialog(wxWindow* parent, const zvkQZRCaptureStorage& storage, const std::string& captureName);

    // Whether a file set listed images to show.
    bool HasImages() const { return !m_containers.empty(); }

    // Shows the viewer and loads the images; wxID_OK from the close button
    // and Escape, wxID_CANCEL from the close box or when the user cancelled
    // the loading; the modal hook's answer, when it gives one, as it is.
    int ShowModal() override;

    wxNotebook* GetNotebook() const { return m_notebook; }
    const std::vector<zvkQZRContainer*>& GetContainers() const { return m_containers; }
    wxButton* GetCloseButton() const { return m_closeButton; }
    zvkQZRContainerSettingsRow* GetSettingsRow() const { return m_settings; }

private:
    // Each gallery's images, on the screen; false when the user cancelled.
    bool LoadImages();
    zvkQZRContainer* currentContainer() const;
    // With changed images, asks whether to write them and does as told;
    // false when the user answered neither Yes nor No, and the viewer stays.
    bool settleChanges();

    // Escape closes the viewer; the gallery on view takes the other keys.
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnCloseBox(wxCloseEvent& event);
    void OnNoiseFilter(wxCommandEvent& event);
    void OnCenteringMethod(wxCommandEvent& event);
    void OnSectorEditor(wxCommandEvent& event);
    void OnViewSchemeChanged(wxCommandEvent& event);
    void OnVideoPlay(wxCommandEvent& event);
    void OnVideoStop(wxCommandEvent& event);
    void OnTabChanging(wxBookCtrlEvent& event);

    zvkQZRContainerSettingsRow* m_settings = nullptr;
    wxNotebook* m_notebook = nullptr;
    std::vector<zvkQZRContainer*> m_containers;
    wxButton* m_closeButton = nullptr;
    std::vector<std::vector<std::string>> m_paths;
    // False while a video plays in a gallery.
    bool m_idle = true;
};

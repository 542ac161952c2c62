#pragma once
// Shows the QZR images of one capture in the program's gallery: one tab per
// file set that lists images, each a gallery container sorted by finger.
// The images are only read; what the gallery's own commands save is saved.
#include <wx/dialog.h>

#include <string>
#include <vector>

class wxButton;
class wxKeyEvent;
class wxNotebook;
class zvkQZRCaptureStorage;
class zvkQZRContainer;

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

private:
    // Each gallery's images, on the screen; false when the user cancelled.
    bool LoadImages();
    // The gallery on view takes every key but Escape.
    void OnCharHook(wxKeyEvent& event);

    wxNotebook* m_notebook = nullptr;
    std::vector<zvkQZRContainer*> m_containers;
    wxButton* m_closeButton = nullptr;
    std::vector<std::vector<std::string>> m_paths;
};

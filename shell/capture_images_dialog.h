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
    // Loads the file sets of the capture that list images, as many as the
    // program works with; the title names the subject and the capture.
    zvkCaptureImagesDialog(wxWindow* parent, const zvkQZRCaptureStorage& storage, const std::string& captureName);

    // Whether a file set listed images to show.
    bool HasImages() const { return !m_containers.empty(); }
    // Whether the user cancelled the loading; the sets after it are not
    // loaded.
    bool IsCancelled() const { return m_cancelled; }

    // wxID_OK from the close button and Escape, wxID_CANCEL from the close
    // box; the modal hook's answer, when it gives one, as it is.
    int ShowModal() override;

    wxNotebook* GetNotebook() const { return m_notebook; }
    const std::vector<zvkQZRContainer*>& GetContainers() const { return m_containers; }
    wxButton* GetCloseButton() const { return m_closeButton; }

private:
    // The gallery on view takes every key but Escape.
    void OnCharHook(wxKeyEvent& event);

    wxNotebook* m_notebook = nullptr;
    std::vector<zvkQZRContainer*> m_containers;
    wxButton* m_closeButton = nullptr;
    bool m_cancelled = false;
};

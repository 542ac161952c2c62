#pragma once
// The window of a zvkFileDialogBase during its modal run: the toolkit's file
// control with OK and Cancel beside the name and type boxes; with the
// template style also Create folder, Select all, the Preview check box and
// room for the preview on the right and below.
#include "container/file_dialog_layout.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxButton;
class wxCheckBox;
class wxFileCtrlEvent;
class wxGenericFileCtrl;
class wxPanel;
class zvkFileDialogBase;

class zvkFileDialogWindow : public wxDialog {
public:
    zvkFileDialogWindow(zvkFileDialogBase& owner, wxWindow* parent);

    // The panel that holds every control (and the preview's windows).
    wxPanel* GetPage() const { return m_page; }
    wxGenericFileCtrl* GetFileCtrl() const { return m_files; }
    // The file selected now, "" when none.
    std::string GetSelectedPath() const;
    // Client sizes with the preview shown and without it.
    wxSize GetFullClientSize() const { return m_fullSize; }
    wxSize GetShortClientSize() const { return m_shortSize; }
    // Lets the preview go before the window does.
    void Finish();

    // The steps behind the dialog's own controls, for its buttons and tests.
    void Accept();
    void CreateFolder();
    void SelectAll();
    void ApplyPreviewCheck();

private:
    bool hasStyle(unsigned bit) const;
    void layOut();
    void place();
    // The toolkit lists files by case-sensitive patterns: it lists every
    // file, and those the chosen filter does not match, in any case, go.
    void removeUnmatchedFiles();
    void onFolderChanged();
    void onSelectionChanged();
    void onCommand(wxCommandEvent& event);
    void onScroll(wxEvent& event);
    // The chosen names, each with the default extension where it has none.
    std::vector<std::string> chosenNames() const;

    zvkFileDialogBase& m_owner;
    wxPanel* m_page = nullptr;
    wxGenericFileCtrl* m_files = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    wxButton* m_createFolder = nullptr;
    wxButton* m_selectAll = nullptr;
    wxCheckBox* m_previewCheck = nullptr;
    std::vector<std::string> m_patterns;
    std::string m_folder;
    wxSize m_fullSize;
    wxSize m_shortSize;
    bool m_finished = false;
};

#pragma once
// Asks for the name of a new folder inside the current one and makes it;
// the dialog stays open while the folder cannot be made.
#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

class zvkCreateFolderDialog : public wxDialog {
public:
    zvkCreateFolderDialog(wxWindow* parent, const std::string& folder);

    // Asks the modal hook first (its answer text is the name).
    int ShowModal() override;
    // Makes the folder named in the name field; false, and nothing made,
    // for an empty name, "." or "..", a name with "/" or a failure.
    bool CreateFolder();
    wxTextCtrl* GetNameField() const { return m_name; }

private:
    bool createFolder(const std::string& name);

    std::string m_folder;
    wxTextCtrl* m_name = nullptr;
};

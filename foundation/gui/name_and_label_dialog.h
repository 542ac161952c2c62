#pragma once
// Asks for a name and a label. The window's own name and label accessors
// read and write the two fields, so a caller fills and reads the dialog as
// it would any window.
#include <wx/dialog.h>

class zvkTextCtrl;

class zvkGetNameAndLabelDialog : public wxDialog {
public:
    zvkGetNameAndLabelDialog(wxWindow* parent, const wxString& title);

    // Until the fields exist (wx names the window while creating it), these
    // act on the window itself.
    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override;
    void SetName(const wxString& name) override;
    wxString GetName() const override;

private:
    zvkTextCtrl* m_nameField = nullptr;
    zvkTextCtrl* m_labelField = nullptr;
};

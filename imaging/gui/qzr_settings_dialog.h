#pragma once
// What the settings dialogs share: a caption from the panel's dictionary,
// the panel above a right-aligned OK and Cancel, OK as the default button,
// Escape and the close box as Cancel, and a modal run that asks the modal
// hook first.
#include <wx/dialog.h>

#include <string>

class wxButton;

class zvkQZRSettingsDialog : public wxDialog {
public:
    // wxID_OK or wxID_CANCEL; a hook's answer is returned as it is.
    int ShowModal() override;
    // Fits the content again as it is shown.
    bool Show(bool show = true) override;

    wxButton* GetOkButton() const { return m_okButton; }
    wxButton* GetCancelButton() const { return m_cancelButton; }

protected:
    zvkQZRSettingsDialog(wxWindow* parent, const std::string& dictionary, const std::string& titleKey,
                         const char* modalKind);

    // Makes OK and Cancel after the panel (the tab order follows creation)
    // and puts them below it; then the dialog fits its content and is
    // centred.
    void LayOut(wxWindow* panel);

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxButton* m_okButton = nullptr;
    wxButton* m_cancelButton = nullptr;
    std::string m_dictionary;
    const char* m_modalKind;
};

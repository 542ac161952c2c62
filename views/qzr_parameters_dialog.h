#pragma once
// Chooses which image parameters the analysis computes and how the entropy
// is taken. The dialog edits its own copy of the options; the caller takes
// the copy back after OK.
#include "imaging/qzr_parameter_options.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxButton;
class zvkPanel;

inline constexpr const char* zvkParametersDialogKind = "parameters dialog";

class zvkQZRParametersDialog : public wxDialog {
public:
    zvkQZRParametersDialog(wxWindow* parent, const std::string& title, const zvkQZRParameterOptions& options);

    // wxID_OK or wxID_CANCEL; the modal hook's answer, when it gives one,
    // is returned as it is and the options stay unedited.
    int ShowModal() override;

    // The edited copy: the user's choices once OK has ended the dialog.
    zvkQZRParameterOptions GetOptions() const { return m_options; }

    // One row per parameter, in the parameters' order; the entropy's is a
    // zvkEntropyCheckPanel, every other a zvkCheckPanel.
    const std::vector<zvkPanel*>& GetPanels() const { return m_panels; }

private:
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);

    std::vector<zvkPanel*> m_panels;
    wxButton* m_okButton = nullptr;
    wxButton* m_cancelButton = nullptr;
    zvkQZRParameterOptions m_options;
};

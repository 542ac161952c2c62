/*
 * A wxDialog that exposes its two number fields and OK button, so that the calling code can fill
 * them beforehand and read them afterwards.
 */
#pragma once
// The small dialog in which the user types the range of one axis.
#include <wx/dialog.h>

class wxButton;
class zvkDoubleTextCtrl;

class zvkPlotScaleDialog : public wxDialog {
public:
    explicit zvkPlotScaleDialog(wxWindow* parent);

    zvkDoubleTextCtrl* GetMinField() const { return m_minField; }
    zvkDoubleTextCtrl* GetMaxField() const { return m_maxField; }
    wxButton* GetOkButton() const { return m_okButton; }

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);

    // Child windows that the dialog destroys, so these pointers must not be used after it.
    zvkDoubleTextCtrl* m_minField = nullptr;
    zvkDoubleTextCtrl* m_maxField = nullptr;
    wxButton* m_okButton = nullptr;
};

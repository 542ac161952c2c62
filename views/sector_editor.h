#pragma once
// The small dialog in which the user types one sector: start and end angle
// in degrees and a description.
#include <wx/dialog.h>

#include <string>

class wxButton;
class zvkDoubleTextCtrl;
class zvkTextCtrl;

class zvkSectorEditor : public wxDialog {
public:
    explicit zvkSectorEditor(wxWindow* parent);

    // Degrees, limited to 0 ... 360; text that is no number reads as 0.
    zvkDoubleTextCtrl* GetStartField() const { return m_start; }
    zvkDoubleTextCtrl* GetEndField() const { return m_end; }
    zvkTextCtrl* GetDescriptionField() const { return m_description; }
    // Without surrounding white space.
    std::string GetDescription() const;

private:
    void OnInitDialog(wxInitDialogEvent& event);

    zvkDoubleTextCtrl* m_start = nullptr;
    zvkDoubleTextCtrl* m_end = nullptr;
    zvkTextCtrl* m_description = nullptr;
    wxButton* m_okButton = nullptr;
};

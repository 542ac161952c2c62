#pragma once
// The dialog that asks how to divide an arc into equal sectors: their
// number, the start angle and the angular width, in whole degrees.
#include <wx/dialog.h>

class wxButton;
class zvkULongTextCtrl;

class zvkEqualFragmentationDialog : public wxDialog {
public:
    explicit zvkEqualFragmentationDialog(wxWindow* parent);

    // 1 ... 360, default 1.
    zvkULongTextCtrl* GetCountField() const { return m_count; }
    // 0 ... 359, default 0.
    zvkULongTextCtrl* GetStartField() const { return m_start; }
    // 0 ... 360, default 360.
    zvkULongTextCtrl* GetWidthField() const { return m_width; }

private:
    void OnInitDialog(wxInitDialogEvent& event);

    zvkULongTextCtrl* m_count = nullptr;
    zvkULongTextCtrl* m_start = nullptr;
    zvkULongTextCtrl* m_width = nullptr;
    wxButton* m_okButton = nullptr;
};

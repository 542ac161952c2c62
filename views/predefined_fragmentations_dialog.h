#pragma once
// The dialog that lists the twenty built-in sector schemes, ten fingers of
// each author, for the user to pick one.
#include "imaging/qzr_sector_set.h"

#include <wx/dialog.h>

class wxButton;
class wxListCtrl;
class wxListEvent;

class zvkPredefinedFragmentationsDialog : public wxDialog {
public:
    explicit zvkPredefinedFragmentationsDialog(wxWindow* parent);

    wxListCtrl* GetList() const { return m_list; }
    // The built-in scheme of the first selected row; empty with none.
    zvkQZRSectorSet GetSelectedScheme() const;

private:
    void OnItemActivated(wxListEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);

    wxListCtrl* m_list = nullptr;
    wxButton* m_okButton = nullptr;
};

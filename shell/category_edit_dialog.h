#pragma once
// The category editor: a copy of the category control's list to add to,
// rename and delete from. Its end, by Close or by the close box, puts the
// copy back in place of the control's items.
#include <wx/dialog.h>

class wxListBox;
class zvkCetegoryCtrl;

class zvkCetegoryEditDialog : public wxDialog {
public:
    // The owner is not owned and must outlive the dialog.
    zvkCetegoryEditDialog(wxWindow* parent, zvkCetegoryCtrl* owner);
    ~zvkCetegoryEditDialog() override;

    wxListBox* GetListBox() const { return m_listBox; }

private:
    // A cancelled entry changes nothing; an empty text is taken.
    void OnAdd(wxCommandEvent& event);
    // Only a selected, non-empty item.
    void OnChange(wxCommandEvent& event);
    // Only a selected item, after Yes.
    void OnDelete(wxCommandEvent& event);

    zvkCetegoryCtrl* m_owner;
    wxListBox* m_listBox;

    wxDECLARE_EVENT_TABLE();
};
